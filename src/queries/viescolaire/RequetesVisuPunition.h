/*
 * Declares the display queries for punishments, which read tables and punishment queries owned
 * elsewhere. Two texts come as a pair: a static form for a caller that already holds the row, and
 * a form taking a number that finds the row first. The instance keeps references and no copied
 * text, so a changed row shows at the next call.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RequetesPunition.h"

#include <QString>

#include <cstdint>

class TParametresGrille;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuEleve;
class TXiFonctionPersonnel;
class TXiLibelleHoraire;
class TXiNaturePunition;
class TXiMatiere;
class TRequetesPlaces;
class TXiObjetDossier;
class TXiRelationIncidentSanction;
class TXiIncident;
class TRequetesVisuIncident;
class TXiRelationDocJointEleveEvenementVS;
class TParametresAnnee;

// The texts of a punishment request, the place of a programmed punishment and the label of a
// kind of punishment.
class TRequetesVisuPunition : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPunition, TRequetesViVUR)
public:
    // The four named arguments are kept as references, so the objects behind them must outlive
    // this one. The unnamed ones are not kept.
    TRequetesVisuPunition(TParametresGrille &, TRequetesPunition &ARequetesPunitions,
                          TRequetesVisuPersonnel &, TRequetesVisuProfesseur &, TRequetesVisuEleve &,
                          TXiFonctionPersonnel &, TXiLibelleHoraire &, TXiLieuDossier &ALieux,
                          TXiNaturePunition &, TXiProgrammationPunition &AProgrammations,
                          TXiPunition &APunitions, TXiMatiere &, TRequetesPlaces &,
                          TXiObjetDossier &, TXiRelationIncidentSanction &, TXiIncident &,
                          TRequetesVisuIncident &, TXiRelationDocJointEleveEvenementVS &,
                          TParametresAnnee &)
        : FRequetesPunitions(ARequetesPunitions), FLieux(ALieux), FProgrammations(AProgrammations),
          FPunitions(APunitions) {}

    // In the user's short date format.
    static QString StrDateDemande(const TypePunition &APunition);
    QString StrDateDemande(uint32_t APunition) const;
    static QString StrCommentaireDemande(const TypePunition &APunition) {
        return APunition.CommentaireDemande;
    }
    QString StrCommentaireDemande(uint32_t APunition) const;
    // The programmed place, or with ASuivreReport that of the postponement when there is one.
    QString StrLieuProgrammation(uint32_t AProgrammation, bool ASuivreReport) const;
    // ALibelleLong changes the text for three kinds: GP_Autre gives "Autre" when true and "Divers"
    // when false. GP_Retenues and GP_TIG have one label for both.
    static QString StrGenrePunition(TypeGenrePunition AGenre, bool ALibelleLong);

private:
    // Chooses the place number that StrLieuProgrammation then looks up in FLieux.
    TRequetesPunition &FRequetesPunitions;
    TXiLieuDossier &FLieux;
    TXiProgrammationPunition &FProgrammations;
    TXiPunition &FPunitions;
};
