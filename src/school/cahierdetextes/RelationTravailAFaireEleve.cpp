/*
 * Follows each work given to a pupil: whether it was handed in and where the copy is. Two indexes
 * hold the same pair of columns in opposite orders, so rows can be found from the work or from the
 * pupil. The copy is described by the nested LienExterne, whose nature decides which of its fields
 * counts. The link getters accept a number without a row and answer with a default.
 */
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base(TXiEleve &AEleves,
                                                                       TXiFichierExterne &AFichiers,
                                                                       TXiTravailAFaire &ATravaux)
    : TXiClientServeur(u"TXiRelationTravailAFaireEleve"_s), FEleves(AEleves), FFichiers(AFichiers),
      FTravaux(ATravaux) {
    // Unique: a pupil has at most one row per work.
    FIndexTravailEleve = CreerIndex(true, {u"NumeroTravailAFaire"_s, u"NumeroEleve"_s});
    // The same pair with the pupil first, so that NumerosDeEleve can match on the pupil alone.
    FIndexEleveTravail = CreerIndex(false, {u"NumeroEleve"_s, u"NumeroTravailAFaire"_s});
    FIndexDateRealisation = CreerIndex(false, {u"DateRealisation"_s});
    // The dotted name reaches a field inside the nested LienExterne record.
    FIndexFichier = CreerIndex(false, {u"LienExterne.NumeroFichierExterne"_s});
    Referencements().ProposerIndex(*FIndexTravailEleve);
    Referencements().ProposerIndex(*FIndexEleveTravail);
    Referencements().ProposerIndex(*FIndexFichier);
}

void TXiRelationTravailAFaireEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // True for the file alone: a row can have a file number of 0, as CopieRendueDisponible allows
    // for, while pupil and work are required.
    DeclarerReferencement({u"LienExterne.NumeroFichierExterne"_s}, &FFichiers, true);
    DeclarerReferencement({u"NumeroTravailAFaire"_s}, &FTravaux, false);
}

uint32_t TXiRelationTravailAFaireEleve::NumeroDeRelation(uint32_t ATravail, uint32_t AEleve) const {
    TypeRelationTravailAFaireEleve cle{};
    cle.NumeroTravailAFaire = ATravail;
    cle.NumeroEleve = AEleve;
    return FIndexTravailEleve->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationTravailAFaireEleve::NumerosDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveTravail, &TypeRelationTravailAFaireEleve::NumeroEleve, AEleve,
                          1);
}

TCardinalDynArray TXiRelationTravailAFaireEleve::NumerosDuTravail(uint32_t ATravail) const {
    return NumerosDeChamp(*FIndexTravailEleve, &TypeRelationTravailAFaireEleve::NumeroTravailAFaire,
                          ATravail, 1);
}

TypeListeCardinal TXiRelationTravailAFaireEleve::ElevesDuTravail(uint32_t ATravail) const {
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDuTravail(ATravail)) r.Add(Get(n)->NumeroEleve);
    return r;
}

// Returns row numbers, not pupils; with false it gives the rows of the work not handed in.
TypeEnsembleCardinal TXiRelationTravailAFaireEleve::NumerosDuTravailRendus(uint32_t ATravail,
                                                                           bool ARendu) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : NumerosDuTravail(ATravail))
        if (Get(n)->EstRendu == ARendu) r.Add(n);
    return r;
}

bool TXiRelationTravailAFaireEleve::CopieRendueDisponible(uint32_t ARelation) const {
    const TypeRelationTravailAFaireEleve *r = Get(ARelation);
    if (!r || !r->EstRendu) return false;
    // Being marked as handed in is not enough. The nature picks the field to test, so a DJ_Fichier
    // row with file 0 gives false even if AdressePhysique is filled.
    switch (r->LienExterne.NatureDocument) {
    case DJ_Fichier: return r->LienExterne.NumeroFichierExterne != 0;
    case DJ_LienCloud: return !r->LienExterne.AdressePhysique.isEmpty();
    // Other natures, DJ_URL among them, do not count as an available copy.
    default: return false;
    }
}

bool TXiRelationTravailAFaireEleve::GetEstRendu(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationTravailAFaireEleve::EstRendu);
}

bool TXiRelationTravailAFaireEleve::GetVerrouille(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationTravailAFaireEleve::Verrouille);
}

TypeNatureLienExterne TXiRelationTravailAFaireEleve::GetNatureDocument(uint32_t ARelation) const {
    const TypeRelationTravailAFaireEleve *r = Get(ARelation);
    // DJ_URL is also a real nature, so the result alone does not tell a missing row from a URL
    // row.
    return r ? r->LienExterne.NatureDocument : DJ_URL;
}

QString TXiRelationTravailAFaireEleve::GetAdressePhysique(uint32_t ARelation) const {
    const TypeRelationTravailAFaireEleve *r = Get(ARelation);
    return r ? r->LienExterne.AdressePhysique : QString();
}

uint32_t TXiRelationTravailAFaireEleve::GetNumeroFichierExterne(uint32_t ARelation) const {
    const TypeRelationTravailAFaireEleve *r = Get(ARelation);
    // 0 stands both for a missing row and for a row without a stored file.
    return r ? r->LienExterne.NumeroFichierExterne : 0;
}
