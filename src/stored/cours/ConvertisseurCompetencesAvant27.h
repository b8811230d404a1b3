#pragma once

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"

#include <QHash>
#include <QString>

#include <cstdint>

class TBaseViVur;
struct IConversionCompetences;

// The name the first converter of older French bases is registered under.
inline constexpr const char16_t *KNomConvertisseurCompetencesAvant27 =
    u"C_Cvt_ConvertisseurCompetencesAvant27";

// Below 27: the old framework's pillars give way to the shipped domains. The framework is
// updated, the meta-subjects follow their old pillar's successor, the classes get their
// default competences, "CSCT" merges into "MATH", and the old pillars and their relations go
// after the new ones, in their old relative order. The framework's update and the services'
// own work go through IConversionCompetences; without it nothing is changed.
class TConvertisseurCompetencesAvant27 : public TObjetInterfacable,
                                         public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurCompetencesAvant27, TObjetInterfacable, IConvertisseurPostLecture)
public:
    explicit TConvertisseurCompetencesAvant27(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

    // The pillar a meta-subject of old pillar APilier goes to: the pillar of the new origin
    // its old code names, 0 when none has it; the old pillar itself for any other code, for
    // 0 or a missing pillar.
    uint32_t NouveauPilier(uint32_t APilier) const;

private:
    void NoterEtatAncien();
    void RelierMetaMatieres(TPtr<IErreur> &AErreurs);
    void AffecterClasses(IConversionCompetences &AConversion, TPtr<IErreur> &AErreurs);
    void OrdonnerAnciensPiliers(TPtr<IErreur> &AErreurs);
    void OrdonnerAnciennesRelations(TPtr<IErreur> &AErreurs);

    TBaseViVur *FBase;
    // Taken before the update, for one conversion.
    TCardinalDynArray FAnciensPiliers;
    QHash<uint32_t, TCardinalDynArray> FAnciennesRelations;
};

// The row operations of the pillar service's changes of order (IServicePilierDeCompetence.
// ModifierOrdre, EchangerOrdre) and of the relation service's (IServiceRelationPalierPilier
// DeCompetence.Modifier of OrdreDansPalier, EchangerOrdreDansPalier). Ranks are unique, so
// an exchange goes through a rank no row holds.
void ModifierOrdrePilier(TBaseViVur &ABase, uint32_t APilier, int32_t AOrdre);
void EchangerOrdrePiliers(TBaseViVur &ABase, uint32_t APilierA, uint32_t APilierB);
void ModifierOrdreDansPalier(TBaseViVur &ABase, uint32_t ARelation, int32_t AOrdre);
void EchangerOrdreDansPalier(TBaseViVur &ABase, uint32_t ARelationA, uint32_t ARelationB);
