/*
 * Indexes the links between meta-subjects and school levels, sets the defaults of a new link and
 * answers lookups by pair, by meta-subject or by level.
 */
#include "school/notation/RelationNiveauMetaMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationNiveauMetaMatiere;

TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere &AMetaMatieres,
                                                                     TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiRelationNiveauMetaMatiere"_s), FMetaMatieres(AMetaMatieres),
      FNiveaux(ANiveaux) {
    const QString niveau = u"NumeroNiveau"_s, ordre = u"Ordre"_s;
    FIndexMetaMatiereNiveau = CreerIndex(true, {u"NumeroMetaMatiere"_s, niveau});
    // The "!" reverses the visibility flag, so that shown rows sort ahead of hidden ones within a
    // level, and Ordre then ranks each group.
    FIndexNiveauAffiches = CreerIndex(false, {niveau, u"!EstAffiche"_s, ordre});
    // Ident settles ties: rows with Ordre 1 and Ident 8 and 5 come out as 5, then 8.
    FIndexNiveauOrdre = CreerIndex(false, {niveau, ordre, u"Ident"_s});
    // Each proposed index starts with a field declared as a reference below: the meta-subject
    // here, the level on the next line.
    Referencements().ProposerIndex(*FIndexMetaMatiereNiveau);
    Referencements().ProposerIndex(*FIndexNiveauOrdre);
}

void TXiRelationNiveauMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
}

void TXiRelationNiveauMetaMatiere::ValeursParDefautDe(TypeRelation &ARecord) const {
    // The base runs first, so the values set after it are the ones that remain.
    TXiRelationNiveauMetaMatiere_Base::ValeursParDefautDe(ARecord);
    ARecord.NumeroNiveau = 0;
    ARecord.Ordre = 0;
    ARecord.EstAffiche = true;
}

uint32_t TXiRelationNiveauMetaMatiere::NumeroDeCle(uint32_t AMetaMatiere, uint32_t ANiveau) const {
    TypeRelation cle{};
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroNiveau = ANiveau;
    return FIndexMetaMatiereNiveau->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationNiveauMetaMatiere::RelationsDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiereNiveau, &TypeRelation::NumeroMetaMatiere, AMetaMatiere,
                          1);
}

TCardinalDynArray TXiRelationNiveauMetaMatiere::RelationsDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveauOrdre, &TypeRelation::NumeroNiveau, ANiveau, 1);
}
