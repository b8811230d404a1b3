/*
 * Sets up the table of guardians read from the national pupil files and answers which of them use
 * a given civility, country, profession, situation or town. The constructor creates the indexes
 * and offers those on reference fields to the referencing layer; DeclarerReferencements then ties
 * the same fields to the tables they number. Each lookup reads one of these indexes, so an index
 * and the lookup using it must keep the same leading field.
 */
#include "school/familles/ResponsableGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiResponsableGEP_Base::TXiResponsableGEP_Base(TXiCivilite &ACivilites, TXiPays &APays,
                                               TXiProfession &AProfessions,
                                               TXiSituation &ASituations, TXiVille &AVilles)
    // No identifier field, hence no ident index.
    : TXiClientServeur(u"TXiResponsableGEP"_s, TypeModeIndexation::modeNonIndexe),
      FCivilites(ACivilites), FPays(APays), FProfessions(AProfessions), FSituations(ASituations),
      FVilles(AVilles) {
    // The identity order tells apart names differing by case only.
    for (const QString &champ : {u"Nom"_s, u"Prenoms"_s, u"Adresse1"_s})
        DefinirComparateurChamp(*this, champ, &ComparerTexteAvecCasse);
    // Not unique: the same person at the same address may be held twice.
    FIndexIdentite =
        CreerIndex(false, {u"Nom"_s, u"Prenoms"_s, u"Adresse1"_s, u"NumeroCivilite"_s});
    FIndexCivilite = CreerIndex(false, {u"NumeroCivilite"_s});
    FIndexIdentSconet = CreerIndex(false, {u"IdentSconet"_s});
    // The same four fields in the same order as the identity index, but with the caret form of the
    // three texts, so a looser match has its own order.
    FIndexIdentiteSansAccents =
        CreerIndex(false, {u"Nom^"_s, u"Prenoms^"_s, u"Adresse1^"_s, u"NumeroCivilite"_s});
    FIndexPays = CreerIndex(false, {u"NumeroPays"_s});
    FIndexProfession = CreerIndex(false, {u"NumeroProfession"_s});
    FIndexSituation = CreerIndex(false, {u"NumeroSituation"_s});
    FIndexVille = CreerIndex(false, {u"NumeroVille"_s});
    // Just the indexes on fields declared as references below; the two identity indexes and the
    // IdentSconet one serve no reference.
    for (auto *index : {FIndexCivilite, FIndexPays, FIndexProfession, FIndexSituation, FIndexVille})
        Referencements().ProposerIndex(*index);
}

// The inherited declarations come first, then one per reference field. The final true goes with
// fields that may hold 0, so a guardian with no known town or profession is accepted.
void TXiResponsableGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroPays"_s}, &FPays, true);
    DeclarerReferencement({u"NumeroProfession"_s}, &FProfessions, true);
    DeclarerReferencement({u"NumeroSituation"_s}, &FSituations, true);
    DeclarerReferencement({u"NumeroVille"_s}, &FVilles, true);
}

void TXiResponsableGEP::ValeursParDefautDe(TypeResponsableGEP &ARecord) const {
    // Clearing must come first: done afterwards it would wipe the marker set on the next line, and
    // a 0 there would read as a real identifier.
    ViderArticle(&ARecord);
    ARecord.IdPrv = 0xFFFFFFFFu;
}

TCardinalDynArray TXiResponsableGEP::ResponsablesDeCivilite(uint32_t ACivilite) const {
    return NumerosDeChamp(*FIndexCivilite, &TypeResponsableGEP::NumeroCivilite, ACivilite);
}

TCardinalDynArray TXiResponsableGEP::ResponsablesDePays(uint32_t APays) const {
    return NumerosDeChamp(*FIndexPays, &TypeResponsableGEP::NumeroPays, APays);
}

TCardinalDynArray TXiResponsableGEP::ResponsablesDeProfession(uint32_t AProfession) const {
    return NumerosDeChamp(*FIndexProfession, &TypeResponsableGEP::NumeroProfession, AProfession);
}

TCardinalDynArray TXiResponsableGEP::ResponsablesDeSituation(uint32_t ASituation) const {
    return NumerosDeChamp(*FIndexSituation, &TypeResponsableGEP::NumeroSituation, ASituation);
}

TCardinalDynArray TXiResponsableGEP::ResponsablesDeVille(uint32_t AVille) const {
    return NumerosDeChamp(*FIndexVille, &TypeResponsableGEP::NumeroVille, AVille);
}
