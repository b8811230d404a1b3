#pragma once

// Runs a table verifier of the tests whole, as the base verifier does.

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificateurTable.h"

#include "core/services/InterfaceDecrite.h"
#include "core/socle/Exceptions.h"

#include <QString>

class TBaseXi;
class TCustomXi;

// The verifier V, initialised, over every article of ATable: with corrections, or a test
// only; the text of its report (empty when nothing was found).
template <class V> QString VerifierTable(TBaseXi &ABase, TCustomXi *ATable, bool ACorriger) {
    const auto v = Creer<V>(&ABase, ATable, true);
    const auto options =
        Creer<TImplOptionsVerification>(uint8_t((ACorriger ? cVerifCorriger : 0) | cVerifForcee));
    TPtr<IErreur> e;
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    return TexteErreur(e);
}

// A fake service F of the base, registered as its interface I, as the services' registry
// does for the real ones.
template <class I, class F, class B> TPtr<F> InstallerServiceEssai(B &ABase) {
    TPtr<F> f = Creer<F>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(I::IID,
                                                    TPtr<IInterface>(static_cast<I *>(f.get())));
    return f;
}

// The whole verifier V with corrections, its reference correctors first, as the unit
// correction of the whole table runs it; the text of its report.
template <class V> QString CorrigerTableEntiere(TBaseXi &ABase, TCustomXi *ATable) {
    TPtr<IErreur> e;
    TVerificateurTable::CorrigerUnitaire<V>(&ABase, ATable, {}, e);
    return TexteErreur(e);
}

// The reference correctors the verifier V keeps on ATable: those whose field its record holds
// as an article number.
template <class V> int32_t CorrecteursRetenus(TBaseXi &ABase, TCustomXi *ATable) {
    return Creer<V>(&ABase, ATable, true)->NombreCorrecteurs();
}

// One verifier's reference correctors as the table keeps them, against those it declares: a
// misspelt field would be dropped.
struct TCasCorrecteurs {
    const char *Nom;
    int32_t Retenus, Declares;
};
// The case of the verifier TVerificateur<NOM> over the table Xi<NOM> of the base B.
#define TAV_CAS_CORRECTEURS(B, NOM, N)                                                             \
    TCasCorrecteurs { #NOM, CorrecteursRetenus < TVerificateur##NOM>(*(B), (B)->Xi##NOM), N }

// The report's entries on the article ANumero of the table ANomTable, every check's, joined
// by "|": a case looks for its text whatever else its row meets; empty when the row passes.
inline QString EntreesDeLArticle(const QString &ARapport, const QString &ANomTable,
                                 uint32_t ANumero) {
    return ARapport.split(QStringLiteral("¤"))
        .filter(QStringLiteral(">%1>%2>").arg(ANomTable).arg(ANumero))
        .join(QStringLiteral("|"));
}

// The operations of a fake service that its test never calls: each refuses.
#define TAV_VERIF_PARAMETRE(MODE, TYPE, NOM) [[maybe_unused]] TAV_DETAIL_TYPE_##MODE(TYPE) NOM
#define TAV_VERIF_NON_SIMULE(RESULTAT, NOM, ...)                                                   \
    RESULTAT NOM(TAV_DETAIL_POUR_CHAQUE(TAV_VERIF_PARAMETRE, __VA_ARGS__)) override {              \
        throw Exception(QStringLiteral("non simulé"));                                             \
    }
