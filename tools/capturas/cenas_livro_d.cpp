// The pictures of the instructions on the two regions pages: "REGIÕES 1"
// (four windows, one condition in each) and "REGIÕES 2" (one window where the
// conditions pile up).

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <algorithm>

#include "cena.h"
#include "toolkit/picture_box.h"

namespace tarvelos::capturas {
namespace {

// The part of the first window of "REGIÕES 1" that its text speaks of, at its
// own size, the origin in it. An edge that runs along an axis falls between two
// of its labels, none cut.
QImage janela1(const Pagina& p, double x0, double y0, double x1, double y1) {
  return parteDoPlano(p, x0, y0, x1, y1, QStringLiteral("Picture1(1)"));
}

// A frame as it shows when the student has just clicked its buttons: no text
// cursor blinking in its first box.
QImage moldura(const Pagina& p, const QString& nome) {
  semCursor();
  return p.controlo(nome);
}

// The worked example of "REGIÕES 2": the disc |z - (1+i)| <= 3, then the
// half-plane Re(z - 0) >= 0 over it in vertical lines.
void desenharDisco(Pagina& p) {
  p.escrever("Zum", "1+i");
  p.escrever("Zdois", "3");
  p.premir("Command3");
  p.premir("Command6");
}
void desenharSemiplano(Pagina& p) {
  p.escrever("Zcinco", "0");
  p.escrever("Zseis", "0");
  p.premir("Command15");
  p.escolherNaLista("ImageCombo1", 2);  // vertical lines
  p.premir("Command14");
}

}  // namespace

// --- REGIÕES 1 ---------------------------------------------------------------------

// The whole page with one condition in each window, small: it only shows where
// things are (regioes1-quadro1 shows a frame at its own size).
CENA("regioes1-pagina") {
  Pagina p("Form10");
  p.premir("Command3");  // |z - (2-3i)| <= 4 in window 1
  p.premir("Command37");
  p.premir("Command12");  // |z - (-5+5i)| < |z - (3-6i)| in window 2
  p.premir("Command40");
  p.premir("Command16");  // Re(z - (2-3i)) > 4 in window 3
  p.premir("Command33");
  p.premir("Command30");  // 5pi/6 < arg(z - (2-3i)) <= 7pi/6 in window 4
  p.premir("Command27");
  p.premir("Command46");
  semCursor();
  return reduzir(p.inteira(), 300);
}

// The frame of condition type 1 at its own size, its operator chosen ("<="),
// with the buttons 1 to 4 of the windows inside it.
CENA("regioes1-quadro1") {
  Pagina p("Form10");
  p.premir("Command3");
  return moldura(p, "Frame1");
}

// |z - (2-3i)| < 4.
CENA("regioes1-tipo1") {
  Pagina p("Form10");
  p.premir("Command2");
  p.premir("Command37");
  return janela1(p, -5.2, -8.5, 8.5, 2.5);
}

// |z - (-5+5i)| < |z - (3-6i)|.
CENA("regioes1-tipo2") {
  Pagina p("Form10");
  p.premir("Command12");
  p.premir("Command41");
  return janela1(p, -9.0, -8.5, 6.5, 8.5);
}

// Re(z - (2-3i)) > 4, then Im(z - (2-3i)) <= 4 over it in vertical lines.
CENA("regioes1-tipos34") {
  Pagina p("Form10");
  p.premir("Command16");
  p.premir("Command31");
  p.premir("Command22");
  p.escolherNaLista("ImageCombo1", 1);
  p.premir("Command45");
  return janela1(p, -3.0, -8.5, 12.96, 6.5);
}

// 5pi/6 < arg(z - (2-3i)) <= 7pi/6.
CENA("regioes1-tipo5") {
  Pagina p("Form10");
  p.premir("Command30");
  p.premir("Command27");
  p.premir("Command49");
  return janela1(p, -12.96, -10.5, 4.5, 4.5);
}

// The options frame of "REGIÕES 1" (pattern, colours, the four "Apagar").
CENA("regioes1-opcoes") {
  Pagina p("Form10");
  return p.controlo("Frame6");
}

// --- REGIÕES 2 ---------------------------------------------------------------------

// The whole page with the worked example drawn.
CENA("regioes2-pagina") {
  Pagina p("Form13");
  desenharDisco(p);
  desenharSemiplano(p);
  semCursor();
  return reduzir(p.inteira(), 460);
}

// The frame of condition type 1 on "REGIÕES 2", with "Desenhar" and "Apagar".
CENA("regioes2-moldura1") {
  Pagina p("Form13");
  p.premir("Command3");
  return moldura(p, "Frame1");
}

// The frame of condition type 5 on "REGIÕES 2", with its two rows of operators.
CENA("regioes2-moldura5") {
  Pagina p("Form13");
  p.premir("Command33");
  p.premir("Command27");
  return moldura(p, "Frame5");
}

// The options frame of "REGIÕES 2".
CENA("regioes2-opcoes") {
  Pagina p("Form13");
  return p.controlo("Frame6");
}

// The worked example, |z - (1+i)| <= 3 and then Re(z - 0) >= 0 over it in
// vertical lines: the part of the window around the disc after each step.
CENA("regioes2-exemplo") {
  Pagina p("Form13");
  desenharDisco(p);
  const QImage passo1 = parteDoPlano(p, -4.5, 5.5, 6.5, -5.5);
  desenharSemiplano(p);
  return juntarLadoALado({passo1, parteDoPlano(p, -4.5, 5.5, 6.5, -5.5)});
}

// The pattern list of "REGIÕES 2" opened, as "Padrão da textura" opens it.
CENA("regioes2-padroes") {
  Pagina p("Form13");
  p.premir("Command7");
  auto* lista = p.janela()->findChild<QComboBox*>(QStringLiteral("ImageCombo1"));
  p.esperar(100);
  const QImage aberta = lista->view()->window()->grab().toImage();
  lista->hidePopup();
  return aberta;
}

// Why an outside of a circle goes first: Re(z - (2-3i)) > -4 and then
// |z - (2-3i)| > 4 (the disc comes back to the background), and the other way round.
CENA("regioes2-ordem") {
  const auto desenhar = [](bool circuloPrimeiro) {
    Pagina p("Form13");
    p.escrever("Zseis", "-4");
    p.premir("Command4");
    p.premir("Command16");
    if (circuloPrimeiro) p.premir("Command6");
    p.escolherNaLista("ImageCombo1", 2);
    p.premir("Command14");
    p.escolherNaLista("ImageCombo1", 1);
    if (!circuloPrimeiro) p.premir("Command6");
    return parteDoPlano(p, -2.6, 1.25, 6.1, -7.32);
  };
  return juntarLadoALado({desenhar(false), desenhar(true)}, 24);
}

// A notice as the student meets it: "Desenhar" of type 5 with one operator missing.
CENA("regioes2-aviso") {
  Pagina p("Form13");
  p.premir("Command30");
  p.premir("Command26");
  return fotografarCaixa(caixasMostradas().back());
}

// Boundaries alone: the dotted circle "- - -" and the two rays of a sector.
CENA("regioes2-fronteiras") {
  Pagina p("Form13");
  p.premir("Command31");  // |z - (2-3i)| - - - 4
  p.premir("Command6");
  p.premir("Command33");  // - - - on the left
  p.premir("Command36");  // ----- on the right
  p.premir("Command26");
  // The circle and the two rays at their own size.
  return parteDoPlano(p, -8.3, 1.6, 6.6, -9.3);
}

}  // namespace tarvelos::capturas
