/*
 * Runs one command inside a single try block and maps how it ends to an exit code, writing any
 * message to err. A UsageError alone yields 2, followed by the usage text. Each listed operation
 * error goes through fail and yields 1. Success yields 0. Exceptions of any type not listed here
 * are not caught and pass on to the caller.
 */
#include "CommandRunner.h"

#include "PrintFailure.h"
#include "UsageError.h"

#include "data/SetupError.h"
#include "fb/Error.h"
#include "report/export/ReportExportError.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/TemplateError.h"
#include "settings/IniWriteError.h"
#include "spreadsheet/SpreadsheetExportError.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The common path for failed operations: a "Hata: " line, then a flush so the message is out
// before the process ends, then exit code 1.
int fail(QTextStream &err, const QString &message)
{
    err << u"Hata: "_s << message << u'\n';
    err.flush();
    return 1;
}

} // namespace

int CommandRunner::run(const std::function<void()> &command, QTextStream &err)
{
    // Only the types named below are caught, each by its own type, with no shared base relied on.
    // A new error type thrown by a command must be added here, or it escapes run.
    try {
        command();
        return 0;
    } catch (const UsageError &error) {
        // Uses the same "Hata: " prefix as fail, but the usage text follows, and printUsage does
        // the flushing.
        err << u"Hata: "_s << error.message() << u'\n';
        printUsage(err);
        // Code 2 tells a command line that was not understood apart from an operation that failed,
        // which is 1.
        return 2;
    } catch (const SetupError &error) {
        return fail(err, error.message());
    } catch (const fb::Error &error) {
        return fail(err, error.message());
    } catch (const IniWriteError &error) {
        return fail(err, error.message());
    } catch (const TemplateError &error) {
        return fail(err, error.message());
    } catch (const ReportExpressionError &error) {
        return fail(err, error.message());
    } catch (const ReportExportError &error) {
        return fail(err, error.message());
    } catch (const PrintFailure &error) {
        return fail(err, error.message());
    } catch (const SpreadsheetExportError &error) {
        return fail(err, error.message());
    }
}

void CommandRunner::printUsage(QTextStream &err)
{
    // Written by hand. Each line has to be kept in step with the option names the command classes
    // pass to CommandArguments and the bare flags they remove themselves.
    err << u"Kullanım:\n"_s
        << u"  senet-arac kurulum KLASOR --firma KOD --kullanici AD   (şifre standart girişten, tek satır)\n"_s
        << u"  senet-arac kullanici KLASOR --kullanici AD [--yonetici] [--haklar ekle,degistir,sil,incele]\n"_s
        << u"      (şifre standart girişten, tek satır; ad varsa şifresi ve hakları yenilenir)\n"_s
        << u"  senet-arac ornek-veri KLASOR --firma KOD --borclu N --senet M --tahsilat K [--tohum S]\n"_s
        << u"  senet-arac tutar-yazi TUTAR [--doviz] [--mod 0|1|2]\n"_s
        << u"  senet-arac demo KLASOR\n"_s
        << u"  senet-arac sablon-kontrol DOSYA [--kaydet CIKTI]\n"_s
        << u"  senet-arac yazdir KLASOR --firma KOD [--borclu ID] --komut \"MENÜ BAŞLIĞI\" --pdf DOSYA\n"_s
        << u"      (--borclu senetlerde ve borçlu belgelerinde gerekir, listelerde kullanılmaz)\n"_s
        << u"  senet-arac yazdir KLASOR --firma KOD --komut \"Günlük Rapor\" --baslangic GG.AA.YYYY --bitis GG.AA.YYYY\n"_s
        << u"      --pdf DOSYA\n"_s
        << u"  senet-arac liste KLASOR --firma KOD --liste vadesi-gelen|tum-senetler|borclular\n"_s
        << u"      [--donem dun|bugun|yarin|bu-hafta|gelecek-hafta|bu-ay|gelecek-ay|bu-yil|gelecek-yil]\n"_s
        << u"      [--odenen|--odenmeyen] --cikti DOSYA.xls|.xlsx|.csv\n"_s
        << u"  senet-arac mukerrer-numaralar KLASOR --firma KOD\n"_s
        << u"      (birden fazla kayıtta kullanılan takip ve tahsilat numaraları; varsa çıkış kodu 1)\n"_s
        << u"  senet-arac yedekle KLASOR (--firma KOD | --firmalar) --dosya DOSYA [--uzerine-yaz]\n"_s
        << u"  senet-arac geri-yukle KLASOR (--firma KOD | --firmalar) --dosya DOSYA [--evet]\n"_s
        << u"      (--firmalar firma kayıt veri tabanı FIRMA.FDB; --uzerine-yaz var olan yedek dosyasının yerine\n"_s
        << u"      yazmayı, --evet veri tabanının yerine koymayı onaylar;\n"_s
        << u"      --dosya, KLASOR bir sunucuda olsa da, bu komutu çalıştıran bilgisayardaki dosyadır)\n"_s;
    err.flush();
}
