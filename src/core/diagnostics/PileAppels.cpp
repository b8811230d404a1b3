#include "core/diagnostics/PileAppels.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>
#include <vector>

namespace {

// Deep enough for any stack the program makes; frames past it are not shown.
constexpr int ProfondeurMaximale = 256;

QString Hexa(uintptr_t AValeur) { return QStringLiteral("0x") + QString::number(AValeur, 16); }

QString Demangler(const char *ANom) {
    int etat = 0;
    const std::unique_ptr<char, decltype(&std::free)> clair(
        abi::__cxa_demangle(ANom, nullptr, nullptr, &etat), &std::free);
    return QString::fromUtf8(etat == 0 && clair ? clair.get() : ANom);
}

QString DecrireCadre(void *AAdresse) {
    // A return address points after the call: one byte back stays inside the calling
    // function even when the call is its last instruction.
    const uintptr_t adresse = reinterpret_cast<uintptr_t>(AAdresse) - 1;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(adresse), &info) == 0 || !info.dli_fname)
        return Hexa(adresse);
    const QString module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() + u'+' +
                           Hexa(adresse - reinterpret_cast<uintptr_t>(info.dli_fbase));
    if (!info.dli_sname) return module;
    return Demangler(info.dli_sname) + u'+' +
           Hexa(adresse - reinterpret_cast<uintptr_t>(info.dli_saddr)) + QStringLiteral(" (") +
           module + u')';
}

} // namespace

// Not inlined: their own frames are the ones left out.
__attribute__((noinline)) QStringList PileDAppels(int32_t AProfondeur, int32_t ASauter) {
    std::vector<void *> adresses(ProfondeurMaximale);
    const int n = backtrace(adresses.data(), ProfondeurMaximale);
    // The caller's frame is the one this function returns into: whatever stands before it
    // (this function, an interceptor of backtrace) is not the caller's stack.
    void *const retour = __builtin_return_address(0);
    int premier = 0;
    while (premier < n && adresses[premier] != retour) ++premier;
    if (premier == n) premier = 1;
    QStringList cadres;
    for (int i = premier + std::max(ASauter, 0);
         i < n && (AProfondeur < 0 || cadres.size() < AProfondeur); ++i)
        cadres.append(DecrireCadre(adresses[i]));
    return cadres;
}

__attribute__((noinline)) QString TextePileDAppels(int32_t AProfondeur, int32_t ASauter) {
    return PileDAppels(AProfondeur, std::max(ASauter, 0) + 1).join(QStringLiteral("\r\n"));
}
