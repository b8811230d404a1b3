/*
 * Records which establishments offer which specialities and answers the question from both sides.
 * Two indexes hold the same pair of fields in opposite orders, so a search from either side has
 * its field in front. The list methods first get the row numbers from the matching index, then
 * read the opposite field of each row.
 */
#include "school/suivi/RelationSpecialiteEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base(
    TXiEtablissement &AEtablissements, TXiSpecialite &ASpecialites)
    : TXiClientServeur(u"TXiRelationSpecialiteEtablissement"_s), FEtablissements(AEtablissements),
      FSpecialites(ASpecialites) {
    // This index refuses a second row for the same pair, and lists a speciality's rows by
    // establishment.
    FIndexSpecialiteEtablissement =
        CreerIndex(true, {u"NumeroSpecialite"_s, u"NumeroEtablissement"_s});
    // The mirror order serves searches by establishment. It need not be unique, as the index above
    // already guards the pair.
    FIndexEtablissementSpecialite =
        CreerIndex(false, {u"NumeroEtablissement"_s, u"NumeroSpecialite"_s});
    Referencements().ProposerIndex(*FIndexSpecialiteEtablissement);
    Referencements().ProposerIndex(*FIndexEtablissementSpecialite);
}

void TXiRelationSpecialiteEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSpecialite"_s}, &FSpecialites, false);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
}

uint32_t TXiRelationSpecialiteEtablissement::NumeroRelation(uint32_t ASpecialite,
                                                            uint32_t AEtablissement) const {
    // Positional: speciality, then establishment, as in the struct. Ident is outside the key and
    // stays 0.
    const TypeRelationSpecialiteEtablissement cle{0, ASpecialite, AEtablissement};
    return FIndexSpecialiteEtablissement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationSpecialiteEtablissement::RelationsDeLaSpecialite(uint32_t ASpecialite) const {
    return NumerosDeChamp(*FIndexSpecialiteEtablissement,
                          &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ASpecialite, 1);
}

TCardinalDynArray
TXiRelationSpecialiteEtablissement::RelationsDeLEtablissement(uint32_t AEtablissement) const {
    // The other index will not do here: with the speciality in front, an establishment's rows are
    // scattered through it.
    return NumerosDeChamp(*FIndexEtablissementSpecialite,
                          &TypeRelationSpecialiteEtablissement::NumeroEtablissement, AEtablissement,
                          1);
}

uint32_t TXiRelationSpecialiteEtablissement::GetNumeroEtablissement(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationSpecialiteEtablissement::NumeroEtablissement);
}

TypeListeCardinal
TXiRelationSpecialiteEtablissement::EtablissementsDeLaSpecialite(uint32_t ASpecialite) const {
    TypeListeCardinal r;
    // The index order makes the result ascending, whatever the row numbers: row 8 for
    // establishment 3 and row 5 for establishment 9 give 3, 9. Get(n) is used without a test
    // because n comes from this table's own index.
    for (const uint32_t n : RelationsDeLaSpecialite(ASpecialite))
        r.Append(Get(n)->NumeroEtablissement);
    return r;
}

TypeListeCardinal
TXiRelationSpecialiteEtablissement::SpecialitesDeLEtablissement(uint32_t AEtablissement) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeLEtablissement(AEtablissement))
        r.Append(Get(n)->NumeroSpecialite);
    return r;
}
