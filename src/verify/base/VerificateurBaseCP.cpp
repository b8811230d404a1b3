/*
 * Registers the family's common table verifiers, each over a table found by class name.
 * AjouterVerificateursTables expands the verifier list and works out each entry's class name.
 * TableDeClasse resolves that name through an index built on first use, so tables the base gains
 * once it is filled are not found.
 */
#include "verify/base/VerificateurBaseCP.h"

#include "verify/base/EntetesVerificateurs.h"
#include "verify/base/ListeVerificateurs.h"

#include "data/tables/coeur/CustomXi.h"

QString NomTableVerifiee(const QString &AParDefaut, const QString &ATable) {
    // An entry listed with table XiA gives TXiA; one listed without a table keeps the default.
    return ATable.isEmpty() ? AParDefaut : QStringLiteral("T") + ATable;
}

TVerificateurBaseCP::TVerificateurBaseCP(std::unique_ptr<IBaseVerifiee> ABase, uint8_t AFlags,
                                         bool AVerifierFinLecture,
                                         const TPtr<IJournalErreursVerification> &AJournal)
    : TVerificateurBase(ABase.get(), AFlags, AVerifierFinLecture, AJournal),
      FBaseDetenue(std::move(ABase)) {}

TCustomXi *TVerificateurBaseCP::TableDeClasse(const QString &ANomClasse) {
    if (FTablesParClasse.isEmpty() && Base()) {
        // Every class of each table's line, the first table in the base's order winning.
        const int32_t n = Base()->NombreTablesVerifiees();
        for (int32_t i = 0; i < n; ++i) {
            TCustomXi *t = Base()->TableVerifiee(i);
            if (!t) continue;
            // insert overwrites, so a table's own name takes the key even from an earlier table
            // that held it as an ancestor name.
            FTablesParClasse.insert(t->NomClasse(), t);
            for (TClass c = t->ClasseTable(); c; c = c->ClassParent())
                if (!FTablesParClasse.contains(c->ClassName()))
                    FTablesParClasse.insert(c->ClassName(), t);
        }
    }
    return FTablesParClasse.value(ANomClasse);
}

void TVerificateurBaseCP::AjouterVerificateursTables() {
// In a non-template function, if constexpr still compiles the discarded branch, so every real
// entry's verifier class must be declared here.
#define TAV_ENREGISTRER_REEL(N, ENTITE, ENTETE, ...)                                               \
    if constexpr (N <= KNombreVerificateursCP)                                                     \
        EnregistrerVerificateur<TVerificateur##ENTITE>(                                            \
            NomTableVerifiee(QStringLiteral("TXi" #ENTITE), QStringLiteral(#__VA_ARGS__)));
#define TAV_ENREGISTRER_ATTENTE(N, ENTITE)
    TAV_LISTE_VERIFICATEURS(TAV_ENREGISTRER_REEL, TAV_ENREGISTRER_ATTENTE)
#undef TAV_ENREGISTRER_REEL
#undef TAV_ENREGISTRER_ATTENTE
}
