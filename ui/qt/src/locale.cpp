#include <QLocale>
#include <QString>

#include <string>

#include "ui/label_game_port.h"

namespace veldamo::ui {

std::string LocaleDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace veldamo::ui
