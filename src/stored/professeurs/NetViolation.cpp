/*
 * Converts a violation between memory and storage. Plain fields are copied; the resource is
 * translated through the table its genre selects, and the subject constraint only when genre and
 * diagnostic call for one. Both directions follow the same steps and share the same helpers, so a
 * rule changed for reading changes for writing too. The tables come from the attached base, which
 * may be missing.
 */
#include "stored/professeurs/NetViolation.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetViolation, RS_Ressource, "Ressource")

namespace {

// Both conditions are needed: DiagOrdreHebdo on a class carries a constraint, the same diagnostic
// on a teacher or a room does not.
bool AvecContrainte(TypeGenreRessource AGenre, TypeDiagnostic ADiagnostic) {
    return (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision) &&
           TNetViolation::DiagnosticAvecContrainteMatiere(ADiagnostic);
}

// Gives null when no base is attached, so that callers need not test for it before asking.
const TXiClientServeur_ *Contraintes(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiContrainteMatiereClasse : nullptr;
}

} // namespace

// A diagnostic missing from this list falls to the default, and its constraint is then neither
// read nor written but left at 0. A new diagnostic that relies on a subject constraint has to be
// added here.
bool TNetViolation::DiagnosticAvecContrainteMatiere(TypeDiagnostic ADiagnostic) {
    switch (ADiagnostic) {
    case DiagSuccessionMatiere:
    case DiagMatieresIncompatiblesJournee:
    case DiagMatieresIncompatiblesMatin:
    case DiagMatieresIncompatiblesSoir:
    case DiagMatieresIncompatiblesMatinOuSoir:
    case DiagMatieresIncompatiblesDeuxJours:
    case DiagMaximumHoraireMatiereJourneeAB:
    case DiagMaximumHoraireMatiereMatinAB:
    case DiagMaximumHoraireMatiereSoirAB:
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
    case DiagMaximumHoraireMatiereJourneeQ:
    case DiagMaximumHoraireMatiereMatinQ:
    case DiagMaximumHoraireMatiereSoirQ:
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
    case DiagMatieresEcartDj: return true;
    default: return false;
    }
}

// Null has two meanings: no base attached, or a genre with no table here. Groups fall in the
// second case, which is why both conversions test for them before calling this.
const TXiClientServeur_ *TNetViolation::TableRessource(TypeGenreRessource AGenre) const {
    const TBaseViVur *b = BaseViVur();
    if (!b) return nullptr;
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return b->XiProfesseur;
    case TypeGenreRessource::Classe: return b->XiClasse;
    case TypeGenreRessource::PartieDivision: return b->XiPartieDeClasse;
    case TypeGenreRessource::Salle: return b->XiSalle;
    default: return nullptr;
    }
}

void TNetViolation::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetViolation &ANet,
                                       TypeViolation &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.FDomaineViole = ANet.FDomaineViole;
    AArticle.FQuantiteCycles = ANet.FQuantiteCycles;
    AArticle.FNbComplicesCycles = ANet.FNbComplicesCycles;
    AArticle.FDebutDP = ANet.FDebutDP;
    AArticle.FDureeDP = ANet.FDureeDP;
    const TypeNetIdentiteViolation &n = ANet.FNetIdentite;
    TypeIdentiteViolation &i = AArticle.FIdentite;
    i.FGenreRessource = n.FGenreRessource;
    i.FPremierJour = n.FPremierJour;
    i.FDernierJour = n.FDernierJour;
    i.FPlage = n.FPlage;
    i.FDiagnostic = n.FDiagnostic;
    // Both references start from 0 because the branches below may set neither. A record that is
    // reused thus keeps nothing from the previous violation.
    i.FNumeroRessource = 0;
    i.FNumeroContrainteMatiere = 0;
    // A group's ident cannot be translated, so it is kept as it stands and reported: ident 57
    // gives number 57 and an error. An ident of 0 means no group and passes without one.
    if (n.FGenreRessource == TypeGenreRessource::Groupe) {
        i.FNumeroRessource = n.FIdentRessource;
        if (n.FIdentRessource)
            AjouterErreurDeserialisation(
                this, AErreurs,
                MessageGenreSansTable(ChargerChaineRessourceTraduite(NetViolation_RS_Ressource)));
    } else if (const TXiClientServeur_ *t = TableRessource(n.FGenreRessource)) {
        // The genre selects the table, so ident 12 is a class or a room depending on it. If no
        // table was found, this is skipped and the number stays 0 with no error added here.
        i.FNumeroRessource = TraduireIdentEnNumero(t, n.FIdentRessource, true, this, AErreurs);
    }
    // Tested apart from the resource, since a class's violation can need both translations.
    if (AvecContrainte(n.FGenreRessource, n.FDiagnostic))
        i.FNumeroContrainteMatiere = TraduireIdentEnNumero(
            Contraintes(*this), n.FIdentContrainteMatiere, true, this, AErreurs);
}

void TNetViolation::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeViolation &AArticle,
                                     TypeNetViolation &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.FDomaineViole = AArticle.FDomaineViole;
    ANet.FQuantiteCycles = AArticle.FQuantiteCycles;
    ANet.FNbComplicesCycles = AArticle.FNbComplicesCycles;
    ANet.FDebutDP = AArticle.FDebutDP;
    ANet.FDureeDP = AArticle.FDureeDP;
    const TypeIdentiteViolation &i = AArticle.FIdentite;
    TypeNetIdentiteViolation &n = ANet.FNetIdentite;
    n.FGenreRessource = i.FGenreRessource;
    n.FPremierJour = i.FPremierJour;
    n.FDernierJour = i.FDernierJour;
    n.FPlage = i.FPlage;
    n.FDiagnostic = i.FDiagnostic;
    // Cleared for the same reason as on reading: a constraint number left in memory under a
    // diagnostic that takes none is stored as 0.
    n.FIdentRessource = 0;
    n.FIdentContrainteMatiere = 0;
    // Same treatment as on reading, with the error recorded as one of writing. The group's number
    // is stored untranslated, so reading it back gives the same value.
    if (i.FGenreRessource == TypeGenreRessource::Groupe) {
        n.FIdentRessource = i.FNumeroRessource;
        if (i.FNumeroRessource)
            AjouterErreurSerialisation(
                this, AErreurs,
                MessageGenreSansTable(ChargerChaineRessourceTraduite(NetViolation_RS_Ressource)));
    } else if (const TXiClientServeur_ *t = TableRessource(i.FGenreRessource)) {
        // Uses the same table choice as the reading, so that an ident is always looked up again
        // where it came from.
        n.FIdentRessource = TraduireNumeroEnIdent(t, i.FNumeroRessource, true, this, AErreurs);
    }
    // Depends on genre and diagnostic alone, not on whether the resource was translated.
    if (AvecContrainte(i.FGenreRessource, i.FDiagnostic))
        n.FIdentContrainteMatiere = TraduireNumeroEnIdent(
            Contraintes(*this), i.FNumeroContrainteMatiere, true, this, AErreurs);
}

TNetXi *TInstanciateurViolation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetViolation>(), TXiViolation::ClassType(), QStringLiteral("VIOLATION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
