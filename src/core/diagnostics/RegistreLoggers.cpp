#include "core/diagnostics/RegistreLoggers.h"

#include "core/diagnostics/Logger.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ClasseFinalisable.h"

#include <QHash>

#include <utility>

TAV_RESSOURCE(RegistreLoggers, RS_HorsThreadPrincipal,
              "Le registre des loggers n'est accessible que depuis le thread principal")

namespace {

void VerifierThreadPrincipal() {
    if (!EstThreadPrincipal())
        throw ELoggerHorsThreadPrincipal_GraveNePasIgnorer(
            ChargerChaineRessourceTraduite(RegistreLoggers_RS_HorsThreadPrincipal));
}

struct TEntreeLogger {
    TLogger *Logger = nullptr;
    bool Proprietaire = false;
};

// A logger is freed once the registry no longer holds it: its last line may reach code that
// looks a logger up.
class TRegistreLoggers : public TClasseFinalisable {
public:
    static TLogger *Chercher(const QString &ANom, bool AActifSeulement) {
        if (!FEntrees) return nullptr;
        const auto it = FEntrees->constFind(ANom);
        if (it == FEntrees->cend()) return nullptr;
        return !AActifSeulement || it->Logger->EstActif() ? it->Logger : nullptr;
    }

    static void Placer(const QString &ANom, TLogger *ALogger, bool AProprietaire) {
        auto &entrees = Entrees();
        TEntreeLogger ancienne = entrees.take(ANom);
        if (ALogger) entrees.insert(ANom, {ALogger, AProprietaire});
        // The same logger registered again: only its ownership changes.
        if (ancienne.Logger == ALogger) return;
        if (Relacher(ancienne)) ancienne.Logger->Free();
    }

    static void Finaliser() {
        if (!FEntrees) return;
        const QHash<QString, TEntreeLogger> entrees = std::move(*FEntrees);
        delete std::exchange(FEntrees, nullptr);
        QList<TLogger *> aLiberer;
        for (const TEntreeLogger &e : std::as_const(entrees))
            if (e.Proprietaire && !aLiberer.contains(e.Logger)) aLiberer.append(e.Logger);
        for (TLogger *l : aLiberer) l->Free();
    }

private:
    static QHash<QString, TEntreeLogger> &Entrees() {
        if (!FEntrees) {
            FEntrees = new QHash<QString, TEntreeLogger>;
            EnregistrerClasse<TRegistreLoggers>();
        }
        return *FEntrees;
    }

    // Whether the logger of an entry just taken out must be freed: not when another name
    // still holds it, which then takes the ownership over (the nil logger survives its
    // freeing anyway).
    static bool Relacher(const TEntreeLogger &AEntree) {
        if (!AEntree.Logger) return false;
        for (TEntreeLogger &e : Entrees()) {
            if (e.Logger != AEntree.Logger) continue;
            e.Proprietaire = e.Proprietaire || AEntree.Proprietaire;
            return false;
        }
        return AEntree.Proprietaire;
    }

    static inline QHash<QString, TEntreeLogger> *FEntrees = nullptr;
};

} // namespace

TLogger *LoggerNomme(const QString &ANom, bool AActifSeulement) {
    VerifierThreadPrincipal();
    return TRegistreLoggers::Chercher(ANom, AActifSeulement);
}

void EnregistrerLogger(const QString &ANom, TLogger *ALogger, bool AProprietaire) {
    VerifierThreadPrincipal();
    TRegistreLoggers::Placer(ANom, ALogger, AProprietaire);
}

void RetirerLogger(const QString &ANom) {
    VerifierThreadPrincipal();
    TRegistreLoggers::Placer(ANom, nullptr, false);
}
