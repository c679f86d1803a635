/*
 * Reports the system locale's decimal separator as a UTF-8 standard string.
 */
#include <QLocale>
#include <QString>

#include <string>

#include "ui/services.h"

namespace veldamo::ui {

std::string LocaleDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace veldamo::ui
