// "Definir i": eight steps that build the imaginary unit as a quarter turn, on
// the number line of Picture8 and then on the whole plane. Steps 1, 3, 4, 5 and
// 6 each start a one-shot timer whose handler turns the red marker five times
// along the circle of radius 4.

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "pages/basics/faces.h"
#include "pages/basics/form12.h"
#include "pages/basics/turn_animation.h"
#include "plane/axes.h"
#include "toolkit/picture_box.h"

namespace tarvelos::pages::basics {

namespace {

// The five turns: half a turn from 4 to -4, then the four quarter turns.
constexpr double kPasso = 0.00001;
const Percurso kPercursos[] = {
    {},
    {4, -4, -kPasso, false, 1.5},
    {4, 0, -kPasso, false, 0.75},
    {0, -4, -kPasso, false, 0.75},
    {-4, 0, kPasso, true, 0.75},
    {0, 4, kPasso, true, 0.75},
};
constexpr int kPasses = 5;

}  // namespace

bool Form12::definirIOcupado() const {
  if (animacao_->aCorrer() || !timersEmEspera_.empty()) return true;
  return std::any_of(timers_.begin() + 1, timers_.end(), [](const QTimer* t) { return t->isActive(); });
}

int Form12::quadrosDaUltimaVolta() const { return animacao_->quadros(); }

// A marker by the plane point of its top-left corner.
void Form12::colocar(QLabel* marcador, double x, double y) { picture(8).moveOverlay(marcador, x, y); }

void Form12::escreverEmPicture8(double x, double y, const QString& texto) {
  toolkit::PictureBox& box = picture(8);
  box.setFontName(kSerif);
  box.setFontSize(8);
  box.setFontBold(true);
  box.setCurrentPosition(x, y);
  box.print(texto);
}

void Form12::passo(int k) {
  toolkit::PictureBox& box = picture(8);
  // A timer already counting (or already due) is not started again.
  auto ligar = [this](int t) {
    const bool emEspera = std::find(timersEmEspera_.begin(), timersEmEspera_.end(), t) != timersEmEspera_.end();
    if (timers_[t]->isActive() || emEspera) return;
    timers_[t]->setInterval(static_cast<int>(std::lround(1000 * factorDeTempo_)));
    timers_[t]->start();
  };
  auto painel = [this](int esconder, int mostrar) {
    ImageB_[esconder]->hide();
    ImageB_[mostrar]->show();
  };
  switch (k) {
    case 1:
      EsconderJanelas();
      box.show();
      plane::PrepararRetaReal(janela(8));
      Image1_->hide();
      Image18_->hide();
      Image19_->hide();
      Image17_->show();
      Image2_->show();
      colocar(Image2_, 3.74, 0.26);
      colocar(Image17_, 3.74, 0.26);
      ligar(1);
      passos_.desligar(1);
      painel(7, 0);
      break;
    case 2:
      painel(0, 1);
      passos_.avancar(2);
      break;
    case 3:
      colocar(Image2_, 3.74, 0.26);
      ligar(2);
      box.line(0, 0, 0, 10);
      painel(1, 2);
      break;
    case 4:
      ligar(3);
      box.line(-0.12, 4, 0.12, 4);
      escreverEmPicture8(0.3, 4.1, QStringLiteral("4 * i"));
      painel(2, 3);
      break;
    case 5:
      colocar(Image2_, -4.26, 0.26);
      ligar(4);
      box.line(0, 0, 0, -10);
      escreverEmPicture8(-4.8, -0.8, QStringLiteral("4 * i * i"));
      painel(3, 4);
      break;
    case 6:
      painel(4, 5);
      colocar(Image2_, -0.26, -3.74);
      box.line(-0.12, -4, 0.12, -4);
      ligar(5);
      // With the font that step 5 set.
      box.setCurrentPosition(0.4, -4);
      box.print(QStringLiteral("4 * i * i * i"));
      break;
    case 7:
      painel(5, 6);
      PrepararJanela(8);
      passos_.avancar(7);
      break;
    case 8: {
      painel(6, 7);
      Image17_->hide();
      box.setDrawWidth(1);
      box.setDrawStyle(toolkit::PenStyle::Dot);
      struct Numero {
        double x, y;
        QLabel* marcador;
      };
      const Numero numeros[] = {{-8, 2, Image2_}, {5, 7, Image1_}, {-5, -4, Image19_}, {6, -8, Image18_}};
      for (const Numero& n : numeros) {
        colocar(n.marcador, n.x - 0.3, n.y + 0.26);
        // The red disc is the one that turned: it is not shown again here.
        if (n.marcador != Image2_) n.marcador->show();
        box.line(n.x, n.y, n.x, 0);
        box.line(n.x, n.y, 0, n.y);
      }
      passos_.avancar(8);
      break;
    }
    default:
      break;
  }
}

void Form12::timerDisparou(int k) {
  if (animacao_->aCorrer()) {
    timersEmEspera_.push_back(k);
    return;
  }
  correrTimer(k);
}

void Form12::correrTimer(int k) {
  // Timer2 .. Timer5 take back the button that started them.
  if (k >= 2) passos_.desligar(k + 1);
  animacao_->iniciar(
      kPercursos[k], kPasses, factorDeTempo_,
      [this](double x, double y) { colocar(Image2_, x - 0.3, y + 0.26); },
      [this, k] {
        timers_[k]->stop();
        if (k == 1) {
          passos_.desligar(1);
          passos_.ligar(2);
          escreverEmPicture8(-4.8, 0.8, QStringLiteral("4 x (-1)"));
        } else {
          passos_.ligar(k + 2);
        }
        if (!timersEmEspera_.empty()) {
          const int proximo = timersEmEspera_.front();
          timersEmEspera_.erase(timersEmEspera_.begin());
          correrTimer(proximo);
        }
      });
}

}  // namespace tarvelos::pages::basics
