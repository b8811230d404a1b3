/*
 * Finds the relations between a meta-subject, a level and a teacher, by the full triple or by one
 * of the three numbers. The constructor creates the indexes and proposes three of them for the
 * references; each list method then reads an index whose first field is the number it is given.
 */
#include "school/notation/RelationProfMetaMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfMetaMatiere;

TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base(TXiMetaMatiere &AMetaMatieres,
                                                                 TXiNiveau &ANiveaux,
                                                                 TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfMetaMatiere"_s), FMetaMatieres(AMetaMatieres),
      FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
    const QString meta = u"NumeroMetaMatiere"_s, niveau = u"NumeroNiveau"_s,
                  professeur = u"NumeroProfesseur"_s;
    // Unique, so a triple has at most one relation. Its first field also serves the lists of a
    // meta-subject, which come out by level, then by teacher.
    FIndexMetaNiveauProf = CreerIndex(true, {meta, niveau, professeur});
    FIndexMetaProfNiveau = CreerIndex(false, {meta, professeur, niveau});
    FIndexNiveauProfMeta = CreerIndex(false, {niveau, professeur, meta});
    FIndexProfMeta = CreerIndex(false, {professeur, meta});
    // The proposed indexes start with the meta-subject, the level and the teacher in turn, one for
    // each reference declared below; FIndexMetaProfNiveau starts with a field already covered.
    Referencements().ProposerIndex(*FIndexMetaNiveauProf);
    Referencements().ProposerIndex(*FIndexNiveauProfMeta);
    Referencements().ProposerIndex(*FIndexProfMeta);
}

void TXiRelationProfMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

uint32_t TXiRelationProfMetaMatiere::NumeroDeCle(uint32_t AMetaMatiere, uint32_t ANiveau,
                                                 uint32_t AProfesseur) const {
    TypeRelation cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroNiveau = ANiveau;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexMetaNiveauProf->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfMetaMatiere::RelationsDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaNiveauProf, &TypeRelation::NumeroMetaMatiere, AMetaMatiere, 1);
}

TCardinalDynArray TXiRelationProfMetaMatiere::RelationsDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveauProfMeta, &TypeRelation::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray TXiRelationProfMetaMatiere::RelationsDuProfesseur(uint32_t AProfesseur) const {
    // This index stops at the meta-subject, so its fields set no order between the levels of one
    // meta-subject.
    return NumerosDeChamp(*FIndexProfMeta, &TypeRelation::NumeroProfesseur, AProfesseur, 1);
}
