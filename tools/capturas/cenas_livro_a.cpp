// The pictures of the first pages of the instructions: the common notes
// ("geral-"), the start page, "INÍCIO" ("inicio-") and "SOMA DE TARVELOS"
// ("soma-"). Each is cropped to what its page of text talks about.

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QToolTip>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "cena.h"
#include "pages/basics/form12.h"

namespace tarvelos::capturas {
namespace {

// The plane of a drawing window of the sum page or of INÍCIO runs from
// -12.96 to 12.96 (the view -12..12 and two margins each side) over its
// width in pixels; this finds the pixel rectangle of a piece of the plane.
QImage pedacoDoPlano(const QImage& janela, double xMin, double xMax, double yMin, double yMax) {
  const double unidades = 25.92;
  const double px = janela.width() / unidades;
  const double py = janela.height() / unidades;
  const int esquerda = static_cast<int>((xMin + 12.96) * px);
  const int direita = static_cast<int>((xMax + 12.96) * px);
  const int cima = static_cast<int>((12.96 - yMax) * py);
  const int baixo = static_cast<int>((12.96 - yMin) * py);
  return recortar(janela, esquerda, cima, direita - esquerda, baixo - cima);
}

// A thin grey frame round a crop, so that it stands apart from the page.
QImage comMoldura(const QImage& imagem) {
  QImage copia = imagem.convertToFormat(QImage::Format_RGB32);
  QPainter p(&copia);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(copia.rect().adjusted(0, 0, -1, -1));
  return copia;
}

}  // namespace

// --- common notes -------------------------------------------------------------------------------

// The error box as a comma in a number brings it.
CENA("geral-erro") {
  Pagina soma("Form4");
  soma.escrever("Zum", "3,5");
  soma.premir("Dados14");
  return fotografarCaixa(caixasMostradas().back());
}

// The legend that shows when the pointer rests on "Calcular" of the
// parallelogram rule, drawn where it opens, under the pointer.
CENA("geral-legenda") {
  Pagina soma("Form4");
  auto* calcular = soma.janela()->findChild<QWidget*>(QStringLiteral("Continuar14"));
  const QPoint ponteiro = calcular->rect().center();
  QToolTip::showText(calcular->mapToGlobal(ponteiro), calcular->toolTip(), calcular);
  soma.esperar(300);
  QImage legenda;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) legenda = w->grab().toImage();
  QToolTip::hideText();
  // The four buttons of the frame and room for the legend under them.
  const QImage botoes = soma.zona(9720 + 3960, 2100 + 180, 1380, 1380);
  const QPoint onde = calcular->mapTo(soma.janela(), ponteiro) -
                      soma.janela()->findChild<QWidget*>(QStringLiteral("Dados14"))->mapTo(soma.janela(), QPoint(0, 0));
  QImage junta(std::max(botoes.width(), onde.x() + legenda.width() + 20),
               std::max(botoes.height(), onde.y() + 24 + legenda.height()), QImage::Format_RGB32);
  junta.fill(Qt::white);
  QPainter p(&junta);
  p.drawImage(0, 0, botoes);
  p.drawImage(onde.x() + 16, onde.y() + 20, legenda);
  p.end();
  return comMoldura(junta);
}

// The menu bar that every topic page repeats (here the product page's, which
// lacks "Produto"), with "Ficheiro" open under it.
CENA("geral-menu") {
  Pagina produto("Form1");
  auto* barra = produto.janela()->findChild<QMenuBar*>();
  const QList<QAction*> entradas = barra->actions();
  const int largura = barra->actionGeometry(entradas.last()).right() + 4;
  QImage imagemDaBarra = barra->grab(QRect(0, 0, largura, barra->height())).toImage();
  QMenu* ficheiro = entradas.first()->menu();
  ficheiro->popup(barra->mapToGlobal(barra->actionGeometry(entradas.first()).bottomLeft()));
  produto.esperar(100);
  const QImage lista = ficheiro->grab().toImage();
  ficheiro->hide();
  QImage junta(largura, imagemDaBarra.height() + lista.height(), QImage::Format_RGB32);
  junta.fill(Qt::white);
  QPainter p(&junta);
  p.drawImage(0, 0, imagemDaBarra);
  const QPoint canto(barra->actionGeometry(entradas.first()).left(), imagemDaBarra.height());
  p.drawImage(canto, lista);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(QRect(canto, lista.size()).adjusted(0, 0, -1, -1));
  p.end();
  return junta.width() > 560 ? reduzir(junta, 560) : junta;
}

// The start page, whole, shrunk: it shows where things are; its menu has a
// picture of its own at its own size.
CENA("geral-inicial") {
  Pagina inicial("Form8");
  return comMoldura(reduzir(inicial.inteira(), 360));
}

// The start page's menu bar at its own size. It is wider than a page of the
// book, so it is cut in two at "Forma trigonométrica", one piece under the other.
CENA("geral-inicial-menu") {
  Pagina inicial("Form8");
  auto* barra = inicial.janela()->findChild<QMenuBar*>();
  const QList<QAction*> entradas = barra->actions();
  // The cut runs through the middle of the gap between "Raízes" and "Forma trigonométrica".
  int corte = 0;
  for (int k = 1; k < entradas.size(); ++k)
    if (entradas[k]->text() == QStringLiteral("Forma trigonométrica"))
      corte = (barra->actionGeometry(entradas[k - 1]).right() + barra->actionGeometry(entradas[k]).left() + 1) / 2;
  if (corte == 0) return QImage();  // no such entry: the scene fails
  const int fim = barra->actionGeometry(entradas.last()).right() + 4;
  const QImage inteira = barra->grab(QRect(0, 0, fim, barra->height())).toImage();
  return empilhar({comMoldura(recortar(inteira, 0, 0, corte, inteira.height())),
                   comMoldura(recortar(inteira, corte, 0, fim - corte, inteira.height()))},
                  4);
}

// --- INÍCIO ------------------------------------------------------------------------------------

// "Definir i": the construction after step 6 (the four turns written on the
// number line), at its own size so that the labels of the ticks can be read.
CENA("inicio-definir-i") {
  using pages::basics::Form12;
  const double ritmo = Form12::factorDeTempo();
  Form12::setFactorDeTempo(0.02);  // the same turns, run quickly
  Pagina p("Form12");
  // Each turn ends by enabling the next step; wait for it however busy the machine is.
  auto esperarPor = [&p](const QString& botao) {
    auto* b = p.janela()->findChild<QAbstractButton*>(botao);
    for (int k = 0; k < 400 && b && !b->isEnabled(); ++k) p.esperar(50);
  };
  for (int k = 1; k <= 6; ++k) {
    esperarPor(QStringLiteral("Botão%1").arg(k));
    p.premir(QStringLiteral("Botão%1").arg(k));
  }
  esperarPor(QStringLiteral("Botão7"));  // the last quarter turn has ended
  const QImage passo6 = pedacoDoPlano(p.controlo("Picture8"), -5.5, 5.0, -5.1, 5.4);
  Form12::setFactorDeTempo(ritmo);
  return comMoldura(passo6);
}

// "Adição" after "Efectuar" with the page's own numbers: the top of its
// frame beside the piece of the plane with the parallelogram.
CENA("inicio-adicao") {
  Pagina p("Form12");
  p.escolherSeparador("Adição");
  p.premir("Adição");
  semCursor();
  const QImage quadro = recortar(p.controlo("Frame1(4)"), 0, 0, 336, 212);
  const QImage plano = pedacoDoPlano(p.controlo("Picture1"), -1.4, 7.4, -0.25, 9.25);
  return juntarLadoALado({comMoldura(quadro), comMoldura(plano)});
}

// --- SOMA DE TARVELOS ---------------------------------------------------------------------------

// The translation with the page's own numbers, after "Calcular": its frame,
// and beside it the piece of the plane with the carried vector.
CENA("soma-translacao-quadro") {
  Pagina p("Form4");
  p.premir("Continuar13");
  semCursor();
  return p.zona(9660, 120, 5475, 1815);
}

CENA("soma-translacao-plano") {
  Pagina p("Form4");
  p.premir("Continuar13");
  return comMoldura(pedacoDoPlano(p.controlo("Picture1"), -0.4, 7.35, -1.4, 6.8));
}

// The parallelogram rule and the subtraction, each after "Calcular" with the
// page's own numbers.
CENA("soma-paralelogramo-subtraccao") {
  Pagina p("Form4");
  p.premir("Continuar14");
  // From a little below -3 to a little above 6, so that the labels of those ticks are whole.
  const QImage soma = pedacoDoPlano(p.controlo("Picture1"), -1, 9.5, -3.45, 6.45);
  p.premir("Continuar16");
  const QImage diferenca = pedacoDoPlano(p.controlo("Picture1"), -5.6, 5.6, -3.45, 6.45);
  return juntarLadoALado({comMoldura(soma), comMoldura(diferenca)});
}

}  // namespace tarvelos::capturas
