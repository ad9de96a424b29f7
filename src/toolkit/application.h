#pragma once
// The program's application object. Every handler of every page runs inside its
// event dispatch, so an error that a handler lets escape stops here: shown in
// the expression error box, and the page goes on working. The pages catch their
// own errors; one that gets this far is still a bug, and a debug build says
// where it came from. It also brings back at once the windows that must not
// stay minimised (toolkit/desktop.h).

#include <QApplication>
#include <QString>
#include <functional>

namespace tarvelos::toolkit {

// An error caught on its way out of a handler.
struct ErroEscapado {
  QString descricao;  // as the expression error box shows it
  QString origem;     // the receiver and the event it was handling (and what a
                      // foreign exception said)
};

class Aplicacao : public QApplication {
 public:
  Aplicacao(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Told of every error caught here, before its box is shown (tests make it a
  // failure). Returns the observer it replaces.
  using Observador = std::function<void(const ErroEscapado&)>;
  static Observador observarErros(Observador observador);
  // How many errors have been caught since the start.
  static int errosApanhados();

 private:
  void apanhar(const QString& descricao, QObject* receiver, const QEvent* event, const char* what = nullptr);
  bool caixaPendente_ = false;
};

}  // namespace tarvelos::toolkit
