#pragma once
// The clipboard that "Copiar" fills, behind one interface so that tests can read it.

#include <QImage>

namespace tarvelos::toolkit {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Empties the clipboard and puts the image on it as a bitmap.
  virtual void replaceWithImage(const QImage& image) = 0;
};

Clipboard& clipboard();
void setClipboard(Clipboard* board);  // nullptr: the system clipboard

}  // namespace tarvelos::toolkit
