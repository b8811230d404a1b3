#pragma once

#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/Palier.h"
#include "school/notation/SousItem.h"
#include "school/requetes/RequetesCompetence.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

class TParametresBrevet;
class TParametresNotation;
class TXiNiveauDAcquisition;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationEleveCompetence;
class TXiEleve;
class TXiClasse;
class TXiInfosBrevetEleve;
class TXiNiveau;
class TRequetesEleve;
class TRequetesVisuServiceNotation;
class TRequetesVisuCalculMoyenne;
class TRequetesNiveau;
class TRequetesVisuClasse;

// The labels and codes of the competence tree: pillars, their elements, competences and
// sub-items.
class TRequetesVisuCompetence : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCompetence, TRequetesViVUR)
public:
    TRequetesVisuCompetence(TParametresBrevet &, TParametresNotation &, TXiNiveauDAcquisition &,
                            TXiPalier &APaliers, TXiPilierDeCompetence &APiliers,
                            TXiRelationPalierPilierDeCompetence &,
                            TXiElementPilierDeCompetence &AElements, TXiCompetence &ACompetences,
                            TXiSousItem &ASousItems, TXiRelationClassePilierDeCompetence &,
                            TXiRelationElevePilierDeCompetence &, TXiRelationEleveElementPilier &,
                            TXiRelationEleveCompetence &, TXiEleve &, TXiClasse &,
                            TXiInfosBrevetEleve &, TXiMetaMatiere &AMetaMatieres, TXiNiveau &,
                            TRequetesEleve &, TRequetesCompetence &ARequetesCompetence,
                            TRequetesVisuServiceNotation &, TRequetesVisuCalculMoyenne &,
                            TRequetesNiveau &, TRequetesVisuClasse &)
        : FPaliers(APaliers), FPiliers(APiliers), FElements(AElements), FCompetences(ACompetences),
          FSousItems(ASousItems), FMetaMatieres(AMetaMatieres),
          FRequetesCompetence(ARequetesCompetence) {}

    // With ACode and a pillar code, "code - label".
    QString StrLibellePilier(uint32_t APilier, bool AAvecCode) const;
    // Without codes, in the given order or by rank; empty labels skipped.
    QString StrLibellesDesPiliers(std::span<const uint32_t> APiliers, bool ATries,
                                  const QString &ASeparateur) const;
    // A pillar's domain code, a meta-subject's label; "" for number 0.
    QString StrCodeReferentiel(const TypeReferentiel &AReferentiel) const;
    QString StrCodeElementPilier(uint32_t AElement, bool ASansReferentiel) const;
    QString StrLibelleElementPilier(uint32_t AElement) const;
    QString StrCodeCompetence(uint32_t ACompetence, bool ASansReferentiel) const;
    // With AAvecNiveau, "[level] label" for a competence of a foreign-language referential
    // that has an equivalence level.
    QString StrLibelleCompetence(uint32_t ACompetence, bool AAvecNiveau) const;
    QString StrLibelleLongCompetence(uint32_t ACompetence, bool ALibelleSiVide,
                                     bool AAvecNiveau) const;
    // The sub-item's own code for the digital-competence pillar at the cycle 3, cycle 4 and
    // high-school stages; else its orders, after the referential's code when asked.
    QString StrCodeSousItem(uint32_t APalier, uint32_t ASousItem, bool ASansReferentiel) const;
    QString StrLibelleSousItem(uint32_t ASousItem) const;

private:
    // The referential's code in front of a code, when asked and not empty.
    QString AvecReferentiel(const TypeElementPilierDeCompetence &AElement, bool ASansReferentiel,
                            const QString &ACode) const;
    QString AvecNiveau(const TypeCompetence &ACompetence, const QString &ALibelle) const;

    TXiPalier &FPaliers;
    TXiPilierDeCompetence &FPiliers;
    TXiElementPilierDeCompetence &FElements;
    TXiCompetence &FCompetences;
    TXiSousItem &FSousItems;
    TXiMetaMatiere &FMetaMatieres;
    TRequetesCompetence &FRequetesCompetence;
};
