/*
 * Links the teacher table to the ProfesseurGEP table, where one teacher may have several rows,
 * told apart by their base establishment. A unique pair index serves the teacher's side and a
 * single-field index the other side. Establishment and resource type are not stored in the link,
 * so those questions read each linked row through FProfesseursGEP. The search by individual number
 * has no index and scans the whole table.
 */
#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include "core/socle/Locale.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfesseurProfesseurGEP;

TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base(
    TXiProfesseur &AProfesseurs, TXiProfesseurGEP &AProfesseursGEP)
    : TXiClientServeur(u"TXiRelationProfesseurProfesseurGEP"_s), FProfesseurs(AProfesseurs),
      FProfesseursGEP(AProfesseursGEP) {
    // Not unique: several teachers may share a ProfesseurGEP, which is why there is both a list of
    // its links and a lookup for the first one.
    FIndexGEP = CreerIndex(false, {u"NumeroProfesseurGEP"_s});
    FIndexProfesseurGEP = CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroProfesseurGEP"_s});
    Referencements().ProposerIndex(*FIndexGEP);
    Referencements().ProposerIndex(*FIndexProfesseurGEP);
}

void TXiRelationProfesseurProfesseurGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    DeclarerReferencement({u"NumeroProfesseurGEP"_s}, &FProfesseursGEP, true);
}

uint32_t TXiRelationProfesseurProfesseurGEP::NumeroRelation(uint32_t AProfesseur,
                                                            uint32_t AProfesseurGEP) const {
    TypeRelation cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroProfesseurGEP = AProfesseurGEP;
    return FIndexProfesseurGEP->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationProfesseurProfesseurGEP::RelationsDuProfesseur(uint32_t AProfesseur) const {
    // Sorted by ProfesseurGEP number, the second field, which settles the match that
    // ProfesseurGEPDansEtablissement meets first.
    return NumerosDeChamp(*FIndexProfesseurGEP, &TypeRelation::NumeroProfesseur, AProfesseur, 1);
}

TCardinalDynArray
TXiRelationProfesseurProfesseurGEP::RelationsDuProfesseurGEP(uint32_t AProfesseurGEP) const {
    return NumerosDeChamp(*FIndexGEP, &TypeRelation::NumeroProfesseurGEP, AProfesseurGEP);
}

TCardinalDynArray
TXiRelationProfesseurProfesseurGEP::ProfesseursGEPDuProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray r = RelationsDuProfesseur(AProfesseur);
    // These numbers may lead to no row in FProfesseursGEP; the methods below that look them up
    // allow for it.
    for (uint32_t &n : r) n = Get(n)->NumeroProfesseurGEP;
    return r;
}

TCardinalDynArray
TXiRelationProfesseurProfesseurGEP::ProfesseursDuProfesseurGEP(uint32_t AProfesseurGEP) const {
    TCardinalDynArray r = RelationsDuProfesseurGEP(AProfesseurGEP);
    for (uint32_t &n : r) n = Get(n)->NumeroProfesseur;
    return r;
}

uint32_t
TXiRelationProfesseurProfesseurGEP::ProfesseurGEPDansEtablissement(uint32_t AProfesseur,
                                                                   uint32_t AEtablissement) const {
    // The lowest matching number wins: if 4 and 9 both have base establishment 2, the answer is 4.
    // A number without a row is passed over.
    for (const uint32_t gep : ProfesseursGEPDuProfesseur(AProfesseur))
        if (const TypeProfesseurGEP *r = FProfesseursGEP.Get(gep);
            r && r->NumeroEtablissementBase == AEtablissement)
            return gep;
    return 0;
}

uint32_t
TXiRelationProfesseurProfesseurGEP::NumeroRelationDansEtablissement(uint32_t AProfesseur,
                                                                    uint32_t AEtablissement) const {
    return NumeroRelation(AProfesseur, ProfesseurGEPDansEtablissement(AProfesseur, AEtablissement));
}

bool TXiRelationProfesseurProfesseurGEP::AUnProfesseurGEPDUnAutreEtablissement(
    uint32_t AProfesseur, uint32_t AEtablissement) const {
    // One row based elsewhere is enough: bases 2 and 5, asked with 2, give true. A number whose
    // row is missing does not count as another establishment.
    for (const uint32_t gep : ProfesseursGEPDuProfesseur(AProfesseur))
        if (const TypeProfesseurGEP *r = FProfesseursGEP.Get(gep);
            r && r->NumeroEtablissementBase != AEtablissement)
            return true;
    return false;
}

uint32_t
TXiRelationProfesseurProfesseurGEP::PremiereRelationDuProfesseurGEP(uint32_t AProfesseurGEP) const {
    return NumeroDeChamp(*FIndexGEP, &TypeRelation::NumeroProfesseurGEP, AProfesseurGEP);
}

uint32_t
TXiRelationProfesseurProfesseurGEP::ProfesseurDuProfesseurGEP(uint32_t AProfesseurGEP) const {
    // When several teachers are linked, the first link decides, and the index does not rank them
    // by teacher.
    return ChampOu(Get(PremiereRelationDuProfesseurGEP(AProfesseurGEP)),
                   &TypeRelation::NumeroProfesseur);
}

bool TXiRelationProfesseurProfesseurGEP::ExisteRelationPourIndividu(const QString &ANumeroIndividu,
                                                                    uint32_t AEtablissement) const {
    // Visits the links one after the other, so the cost grows with the table when nothing matches.
    for (const uint32_t n : TousLesNumeros()) {
        const TypeRelation &r = *Get(n);
        // A result of 0 means equal, with case ignored; other links are skipped before their
        // ProfesseurGEP is looked up.
        if (ComparerTexteLocale(r.NumeroIndividuGEP, ANumeroIndividu, OptionComparaisonSansCasse) !=
            0)
            continue;
        const TypeProfesseurGEP *gep = FProfesseursGEP.Get(r.NumeroProfesseurGEP);
        // A matching link whose ProfesseurGEP row is missing counts for whichever establishment is
        // asked. One based in another establishment does not end the scan, as a later link may
        // still match.
        if (!gep || gep->NumeroEtablissementBase == AEtablissement) return true;
    }
    return false;
}

bool TXiRelationProfesseurProfesseurGEP::EstSuppleantGEP(uint32_t AProfesseur) const {
    // A missing row reads as RP_Epp, so it does not make the teacher a substitute; a single
    // RP_Suppleant row does, whatever the others hold.
    for (const uint32_t gep : ProfesseursGEPDuProfesseur(AProfesseur))
        if (ChampOu(FProfesseursGEP.Get(gep), &TypeProfesseurGEP::TypeRessourceProf, RP_Epp) ==
            RP_Suppleant)
            return true;
    return false;
}
