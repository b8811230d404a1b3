/*
 * Declares the queries that write orientation texts from record numbers. The methods fall into two
 * groups: those that describe one orientation step, given by its relation number or by its level
 * and orientation, and those that join a list of labels with the caller's separator. They are all
 * const and work on tables bound at construction, so a result reflects what the tables hold at the
 * time of the call.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// Only references to these types appear here, so their headers are included where the methods are
// defined and not by every user of this class.
class TRequetesNiveau;
class TRequetesOrientation;
class TXiClasse;
class TXiLV1;
class TXiNature;
class TXiNiveau;
class TXiOption;
class TXiOrientation;
class TXiPeriodeNotation;
class TXiRelationEtablissementLV1;
class TXiRelationOrientationEtablissement;
class TXiRelationOrientationNiveau;
class TXiRelationSpecialiteEtablissement;
class TXiRelationSpecialiteOption;
class TXiSpecialite;

// The orientation texts: the nature and level of an orientation step, the levels and natures
// of an orientation, and what an establishment offers. The lists keep empty labels with their
// separators.
class TRequetesVisuOrientation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuOrientation, TRequetesViVUR)
public:
    // The tables are neither copied nor owned, and they must outlive this object.
    TRequetesVisuOrientation(TRequetesOrientation &ARequetesOrientation,
                             TXiRelationOrientationNiveau &AOrientationsNiveaux,
                             TXiNature &ANatures, TXiClasse &, TXiPeriodeNotation &,
                             TRequetesNiveau &, TXiNiveau &ANiveaux,
                             TXiRelationSpecialiteOption &ASpecialitesOptions,
                             TXiSpecialite &ASpecialites, TXiOrientation &AOrientations,
                             TXiRelationOrientationEtablissement &AOrientationsEtablissements,
                             TXiRelationSpecialiteEtablissement &ASpecialitesEtablissements,
                             TXiOption &AOptions, TXiLV1 &ALV1,
                             TXiRelationEtablissementLV1 &AEtablissementsLV1)
        : FRequetesOrientation(ARequetesOrientation), FOrientationsNiveaux(AOrientationsNiveaux),
          FNatures(ANatures), FNiveaux(ANiveaux), FSpecialitesOptions(ASpecialitesOptions),
          FSpecialites(ASpecialites), FOrientations(AOrientations),
          FOrientationsEtablissements(AOrientationsEtablissements),
          FSpecialitesEtablissements(ASpecialitesEtablissements), FOptions(AOptions), FLV1(ALV1),
          FEtablissementsLV1(AEtablissementsLV1) {}

    // Takes the number of the relation between an orientation and a level, not that of a nature;
    // an unknown number gives "".
    QString StrNatureDeRelation(uint32_t ARelation) const;
    QString StrNiveauDeRelation(uint32_t ARelation) const;
    // Same text as StrNatureDeRelation for callers that know the level and the orientation but not
    // their relation. The level comes first, and swapping the two numbers would still compile.
    QString StrNature(uint32_t ANiveau, uint32_t AOrientation) const;
    QString StrNiveau(uint32_t ANiveau, uint32_t AOrientation) const;
    // One label for each relation of the orientation, joined with ASeparateur.
    QString StrNiveauxDOrientationNumero(uint32_t AOrientation, const QString &ASeparateur) const;
    // A nature shared by two levels is written twice.
    QString StrNaturesDOrientationNumero(uint32_t AOrientation, const QString &ASeparateur) const;
    // AOption is an option's number, and the specialties are those tied to it, whatever the
    // establishment.
    QString StrSpecialitesDOptionNumero(uint32_t AOption, const QString &ASeparateur) const;
    // AEtablissement is an establishment's number here and in the methods below; each one reads a
    // different relation for it.
    QString StrOrientationsDEtablissementNumero(uint32_t AEtablissement,
                                                const QString &ASeparateur) const;
    QString StrSpecialitesDetablissementNumero(uint32_t AEtablissement,
                                               const QString &ASeparateur) const;
    // Unlike its neighbours, relies on FRequetesOrientation to find which options the
    // establishment has.
    QString StrOptionsDEtablissementNumero(uint32_t AEtablissement,
                                           const QString &ASeparateur) const;
    // By language number.
    QString StrLV1DEtablissementNumero(uint32_t AEtablissement, const QString &ASeparateur) const;

private:
    // Used for the options of an establishment; the other lists start from the relation tables
    // below.
    TRequetesOrientation &FRequetesOrientation;
    // Link between orientations and levels, from which both the natures and the levels are
    // reached.
    TXiRelationOrientationNiveau &FOrientationsNiveaux;
    TXiNature &FNatures;
    TXiNiveau &FNiveaux;
    // The relation members give only numbers; the label tables beside them turn these into text.
    TXiRelationSpecialiteOption &FSpecialitesOptions;
    TXiSpecialite &FSpecialites;
    TXiOrientation &FOrientations;
    TXiRelationOrientationEtablissement &FOrientationsEtablissements;
    TXiRelationSpecialiteEtablissement &FSpecialitesEtablissements;
    TXiOption &FOptions;
    TXiLV1 &FLV1;
    TXiRelationEtablissementLV1 &FEtablissementsLV1;
};
