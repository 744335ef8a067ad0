/*
 * Lets the user pick a printer from the list handed in, edit the millimetre offset stored for it,
 * and store it with PrinterCalibration::save. Changing the printer in the combo box reloads that
 * printer's stored offset into the two spin boxes, so what is shown always belongs to the printer
 * chosen. The save button closes the dialog only when save() succeeds; a failed save is reported
 * through MessageService and leaves the dialog open with the values still entered. With an empty
 * printer list every editor and the save button are disabled and a red line says so.
 */
#include "PrinterCalibrationDialog.h"

#include "PrinterCalibration.h"
#include "PrinterCalibrationError.h"
#include "settings/IniWriteError.h"
#include "ui/MessageService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Both offset editors share these limits: the range is symmetric around zero, values show one
// decimal, and each step is half a millimetre, so stepping up from 0.0 gives 0.5 and then 1.0.
QDoubleSpinBox *millimetreEditor(QWidget *parent)
{
    auto *editor = new QDoubleSpinBox(parent);
    // QDoubleSpinBox clamps typed and set values into this range, so a stored value beyond the
    // limit is shown at the limit.
    editor->setRange(-PrinterCalibration::limitMillimetres, PrinterCalibration::limitMillimetres);
    editor->setDecimals(1);
    editor->setSingleStep(0.5);
    editor->setSuffix(u" mm"_s);
    editor->setAlignment(Qt::AlignRight);
    editor->setFixedWidth(120);
    return editor;
}

} // namespace

PrinterCalibrationDialog::PrinterCalibrationDialog(const QStringList &printerNames, const QString &defaultPrinter,
                                                   QWidget *parent)
    : QDialog(parent)
    , m_printers(new QComboBox(this))
    , m_x(millimetreEditor(this))
    , m_y(millimetreEditor(this))
{
    setWindowTitle(u"Yazıcı Ayarı"_s);

    auto *explanation = new QLabel(
        u"Matbu senet kağıdında yazılar sağa/aşağı kayıyorsa X/Y değerini eksi, sola/yukarı kayıyorsa artı "
        "yönde girin. Kaydırma yalnızca seçilen yazıcıya yapılan çıktılarda uygulanır; PDF ve resim olarak "
        "dışa aktarılanlar kaymaz."_s,
        this);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(0, 0, 0, 6);

    m_printers->addItems(printerNames);
    m_printers->setMinimumWidth(260);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(u"Yazıcı:"_s, m_printers);
    form->addRow(u"X kaydırma (sağa):"_s, m_x);
    form->addRow(u"Y kaydırma (aşağı):"_s, m_y);

    auto *buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(u"Kaydet"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"Vazgeç"_s, QDialogButtonBox::RejectRole);
    // accept() is reached only when save() returns true; on a failed save the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(explanation);
    layout->addLayout(form);
    if (printerNames.isEmpty()) {
        auto *none = new QLabel(u"Bu bilgisayarda tanımlı yazıcı yok."_s, this);
        none->setStyleSheet(u"color: #b3261e;"_s);
        layout->addWidget(none);
    }
    layout->addStretch();
    layout->addWidget(buttons);

    // Without printers there is nothing to calibrate, so the save button cannot trigger save()
    // with no printer chosen.
    const bool hasPrinters = !printerNames.isEmpty();
    m_printers->setEnabled(hasPrinters);
    m_x->setEnabled(hasPrinters);
    m_y->setEnabled(hasPrinters);
    m_save->setEnabled(hasPrinters);

    // Connected before setPrinterName so that changing the selection already loads the stored
    // offset.
    connect(m_printers, &QComboBox::currentIndexChanged, this, &PrinterCalibrationDialog::showStoredOffset);
    setPrinterName(defaultPrinter);
    // Still needed: when the default printer is already current (addItems makes index 0 current)
    // or is not in the list, setCurrentIndex emits no change and the editors would otherwise keep
    // 0.0.
    showStoredOffset();
    resize(460, sizeHint().height());
}

QString PrinterCalibrationDialog::printerName() const
{
    return m_printers->currentText();
}

// A name not in the list leaves the current selection unchanged.
void PrinterCalibrationDialog::setPrinterName(const QString &name)
{
    const int index = m_printers->findText(name);
    if (index >= 0)
        m_printers->setCurrentIndex(index);
}

bool PrinterCalibrationDialog::save()
{
    try {
        PrinterCalibration::save(printerName(), {m_x->value(), m_y->value()});
        return true;
    } catch (const PrinterCalibrationError &error) {
        // A calibration that cannot be stored as given is a warning, a failed settings write is
        // critical; in both cases the method returns false.
        MessageService::show(this, error.message(), u"Uyarı"_s, QMessageBox::Warning);
    } catch (const IniWriteError &error) {
        MessageService::show(this, error.message(), u"Hata"_s, QMessageBox::Critical);
    }
    return false;
}

void PrinterCalibrationDialog::showStoredOffset()
{
    // The spin boxes show whatever load returns for the current name, clamped to their range.
    const PrinterOffset offset = PrinterCalibration::load(printerName());
    m_x->setValue(offset.xMillimetres);
    m_y->setValue(offset.yMillimetres);
}
