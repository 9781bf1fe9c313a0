#include "shell/U_DataMod.h"
#include "shell/U_Main.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Corvane");
    std::string appDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    auto dataMod = std::make_unique<TDataMod>(appDir);
    DataMod = dataMod.get();
    try {
        dataMod->DataModuleCreate();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Corvane", QString::fromStdString(e.what()));
    }
    TfrmMaim window;
    frmMaim = &window;
    window.show();
    return app.exec();
}
