#pragma once
// What "REGIÕES 1" and "REGIÕES 2" share: the five condition frames with their
// boxes, operator labels and operator buttons, the options (pattern, graph and
// background colours), and the drawing of the five kinds of condition. Each page
// adds its drawing windows, its draw and clear buttons and its own rules.

#include <QColor>
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "pages/common/exercise.h"
#include "pages/regions/region_geometry.h"
#include "plane/plane_window.h"
#include "shell/page_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tarvelos::toolkit {
class ImageCombo;
class PictureBox;
}  // namespace tarvelos::toolkit

namespace tarvelos::pages::regioes {

class PaginaDeRegioes : public shell::PageWindow {
  Q_OBJECT
 public:
  // The condition's frames, by type (1 to 5).
  QGroupBox* moldura(int tipo) const { return molduras_[tipo - 1]; }

 protected:
  enum class Pagina { Regioes1, Regioes2 };

  // Builds the five condition frames (tops in twips, all of one height).
  PaginaDeRegioes(const QString& formName, Pagina pagina, std::initializer_list<int> topos, int altura);

  bool regioes2() const { return pagina_ == Pagina::Regioes2; }

  // --- what each page gives the shared drawing -----------------------------------
  // The window the next region goes into.
  virtual toolkit::PictureBox& janelaDeDesenho() = 0;
  // `RedesenharEixos` of the page (on "REGIÕES 1", all four windows).
  virtual void redesenharEixos() = 0;
  // What comes before the checks of every drawing; false stops the drawing.
  virtual bool comecarDesenho() { return true; }

  // --- the options frame ------------------------------------------------------------
  // "Padrão da textura", the pattern list, "Cor do gráfico" with its sample and
  // "Cor do fundo " with its sample, placed in the page's options frame.
  void construirOpcoes(QGroupBox* opcoes, const QString& dicaDoPadrao);
  // The pattern list's items and the two colours as the page's load leaves them.
  void carregarOpcoes();
  // "Cor do fundo ": the page sets its windows' background and draws the plane.
  virtual void mudarCorDoFundo(const QColor& cor) = 0;

  // `ObterEstiloDaTextura`: the hatch style of the selected pattern item.
  int ObterEstiloDaTextura() const;

  // --- the drawings ---------------------------------------------------------------------
  void DesenharCondicaoTipo1();
  void DesenharCondicaoTipo2();
  void DesenharCondicaoTipo3() { desenharSemiPlano(3); }
  void DesenharCondicaoTipo4() { desenharSemiPlano(4); }
  void DesenharCondicaoTipo5();
  // The drawing of the condition of this type (1 to 5).
  void desenharCondicao(int tipo);

  // The page's view and the drawing windows' size in pixels (taken by the load).
  plane::VistaDoPlano vista_;
  std::int32_t LarguraEmPixels = 0;
  std::int32_t AlturaEmPixels = 0;
  // The last walk point of an angular sector.
  double MarcaX = 0;
  double MarcaY = 0;

  // The graph colour and the background colour as the two colour choices hold them.
  QColor corDoGrafico_;
  QColor corDoFundo_;

  // The condition boxes and operator labels.
  QLineEdit* Zum = nullptr;
  QLineEdit* Zdois = nullptr;
  QLineEdit* Ztres = nullptr;
  QLineEdit* Zquatro = nullptr;
  QLineEdit* Zcinco = nullptr;
  QLineEdit* Zseis = nullptr;
  QLineEdit* Zsete = nullptr;
  QLineEdit* Zoito = nullptr;
  QLineEdit* Zdez = nullptr;
  QLineEdit* Znove = nullptr;
  QLineEdit* Zonze = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label25 = nullptr;
  QLabel* Label32 = nullptr;
  QLabel* Label26 = nullptr;

  toolkit::ImageCombo* ImageCombo1 = nullptr;
  QLabel* Label45 = nullptr;
  QLabel* Label46 = nullptr;

 private:
  void construirCondicao(int tipo);
  void construirOperadores(int tipo);
  QPushButton* botaoDeOperador(QGroupBox* moldura, const QString& nome, const QString& legenda,
                               const QString& operador, QLabel* rotulo, int esquerda, const QString& dica);

  void desenharSemiPlano(int tipo);

  // The checks that open every drawing.
  void exigirOperador(Execucao& ex, std::initializer_list<QLabel*> rotulos) const;
  void exigirCompleta(Execucao& ex, std::initializer_list<QLineEdit*> caixas) const;
  void exigirPositivo(Execucao& ex, QLineEdit* caixa) const;
  void exigirNaJanela(Execucao& ex, std::initializer_list<NumeroComplexo> numeros, const QString& aviso) const;

  // Drawing in the graph colour.
  void fronteira(bool pontilhada, Ponto de, Ponto ate);
  void circulo(Ponto centro, double r);
  void preencher(const Poligono& poligono);
  void preencherDisco(Ponto centro, double r);
  // The light red centre point of "REGIÕES 1".
  void pontoCentral(Ponto z);

  Pagina pagina_;
  QGroupBox* molduras_[5] = {};
};

}  // namespace tarvelos::pages::regioes
