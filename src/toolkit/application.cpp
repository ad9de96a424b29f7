/*
 * Catches any exception that escapes Qt's event dispatch, counts it, passes it to an optional
 * observer and shows it in the expression error box once the event is over. notify wraps
 * QApplication::notify, and each catch hands apanhar a description. apanhar builds the origin from
 * the receiver and event. The observer and the count are function-local statics shared by every
 * call.
 */
#include "toolkit/application.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <QtGlobal>
#include <exception>
#include <utility>

#include "interpreter/errors.h"
#include "toolkit/desktop.h"
#include "toolkit/message_boxes.h"

namespace tarvelos::toolkit {

namespace {

Aplicacao::Observador& observador() {
  static Aplicacao::Observador o;
  return o;
}

int& apanhados() {
  static int n = 0;
  return n;
}

// Uses the event type's enum name when QMetaEnum knows it, else its number; a null receiver shows
// as "?" with an empty name.
QString origemDe(QObject* receiver, const QEvent* event) {
  const QString classe = receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QStringLiteral("?");
  const QString nome = receiver ? receiver->objectName() : QString();
  const QString tipo = QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()));
  return QStringLiteral("%1 \"%2\", %3").arg(classe, nome, tipo.isEmpty() ? QString::number(event->type()) : tipo);
}

}  // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
  installEventFilter(minimisedWindowsComeBack());
}

// std::exchange installs the new observer and returns the old one, so a caller can put it back.
Aplicacao::Observador Aplicacao::observarErros(Observador o) { return std::exchange(observador(), std::move(o)); }

int Aplicacao::errosApanhados() { return apanhados(); }

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const InterpreterError& erro) {
    apanhar(QString::fromStdString(erro.description()), receiver, event);
  } catch (const std::exception& erro) {
    apanhar(QStringLiteral("Erro desconhecido."), receiver, event, erro.what());
  } catch (...) {
    apanhar(QStringLiteral("Erro desconhecido."), receiver, event);
  }
  // Reached only after a catch; the event is reported as not handled.
  return false;
}

void Aplicacao::apanhar(const QString& descricao, QObject* receiver, const QEvent* event, const char* what) {
  ++apanhados();
  QString origem = origemDe(receiver, event);
  if (what) origem += QStringLiteral(": ") + QString::fromLocal8Bit(what);
  const ErroEscapado erro{descricao, origem};
#ifndef NDEBUG
  qWarning("An error escaped a handler: %s (%s)", qUtf8Printable(erro.descricao), qUtf8Printable(erro.origem));
#endif
  if (observador()) observador()(erro);
  // The box waits for the event to end: the error may have left a paint or a
  // mouse event half done. One box at a time, so that an event that keeps
  // failing cannot pile them up.
  if (caixaPendente_) return;
  caixaPendente_ = true;
  // descricao is captured by value, since the referenced string may be gone when the timer fires;
  // caixaPendente_ clears only after the box returns.
  QTimer::singleShot(0, this, [this, descricao] {
    ErroNaExpressao(descricao);
    caixaPendente_ = false;
  });
}

}  // namespace tarvelos::toolkit
