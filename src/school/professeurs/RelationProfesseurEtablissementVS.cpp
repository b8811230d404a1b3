/*
 * Links teachers to establishments, with one row at most per pair. The index that leads with the
 * teacher serves both the exact lookup and the list of a teacher's rows, and the reversed one
 * lists the rows of an establishment. EtablissementsDeProfesseur builds on the row list and reads
 * the establishment out of each row.
 */
#include "school/professeurs/RelationProfesseurEtablissementVS.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelationPEVS = TypeRelationProfesseurEtablissementVS;

TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base(
    TXiEtablissement &AEtablissements, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfesseurEtablissementVS"_s), FEtablissements(AEtablissements),
      FProfesseurs(AProfesseurs) {
    FIndexProfesseurEtablissement =
        CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroEtablissement"_s});
    // Same fields in the other order; it need not be unique, since the index above already refuses
    // a second row for a pair.
    FIndexEtablissementProfesseur =
        CreerIndex(false, {u"NumeroEtablissement"_s, u"NumeroProfesseur"_s});
    Referencements().ProposerIndex(*FIndexProfesseurEtablissement);
    Referencements().ProposerIndex(*FIndexEtablissementProfesseur);
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A number of 0 adds no forbidden value.
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, vide);
}

uint32_t TXiRelationProfesseurEtablissementVS::NumeroRelation(uint32_t AProfesseur,
                                                              uint32_t AEtablissement) const {
    // Filled by field name, so the key does not depend on the order of the struct; Ident stays 0
    // and is not part of the index.
    TypeRelationPEVS cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroEtablissement = AEtablissement;
    return FIndexProfesseurEtablissement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationProfesseurEtablissementVS::NumerosRelationsDeProfesseur(uint32_t AProfesseur) const {
    // Searches on the leading field alone, which leaves the rows of the teacher sorted by the
    // second field, the establishment.
    return NumerosDeChamp(*FIndexProfesseurEtablissement, &TypeRelationPEVS::NumeroProfesseur,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRelationProfesseurEtablissementVS::NumerosRelationsDEtablissement(
    uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissementProfesseur, &TypeRelationPEVS::NumeroEtablissement,
                          AEtablissement, 1);
}

TCardinalDynArray
TXiRelationProfesseurEtablissementVS::EtablissementsDeProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray r;
    // The order of the rows is kept: rows for establishments 2 and 7 give 2, 7. A number without a
    // row is dropped, and the unique pair keeps an establishment from appearing twice.
    for (uint32_t n : NumerosRelationsDeProfesseur(AProfesseur))
        if (const TypeRelationPEVS *e = Get(n)) r.append(e->NumeroEtablissement);
    return r;
}
