#pragma once

#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiCahierDeTexte;
class TXiModeleTravailAFaire;
class TXiRelationCahierDeTexteElement;
class TXiVisaCahierDeTexte;
class TXiDocumentJoint;
class TXiCours;
class TXiPersonnel;
class TXiExecutionQCM;
class TRequetesPlaces;
class TRequetesCahierDeTexte;
class TRequetesVisuExecutionQCM;
class TRequetesVisuPersonnel;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuRessource;
class TRequetesVisuCours;
class TRequetesDomaines;
class TRequetesVisuEleve;
class TXiRelationDocumentJointTAF;

// The homework book's texts: lesson contents and their categories, progressions and their
// folders, the audience of a detached entry, the file name of a pupil's handed-in work, and a
// plain text as HTML.
class TRequetesVisuCahierDeTexte : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCahierDeTexte, TRequetesViVUR)
public:
    TRequetesVisuCahierDeTexte(
        TXiCahierDeTexte &, TXiCategorieCahierDeTexte &ACategories, TXiContenuDeCours &AContenus,
        TXiTravailAFaire &ATravaux, TXiModeleTravailAFaire &, TXiRelationCahierDeTexteElement &,
        TXiVisaCahierDeTexte &, TXiDocumentJoint &, TXiProgression &AProgressions,
        TXiDossierProgression &ADossiers, TXiCours &, TXiPersonnel &, TXiExecutionQCM &,
        TXiGroupe &AGroupes, TXiClasse &AClasses, TXiPartieDeClasse &AParties,
        TXiRelationGroupeComposante &AComposantes, TXiMatiere &AMatieres, TXiNiveau &ANiveaux,
        TRequetesPlaces &, TRequetesCahierDeTexte &, TRequetesVisuExecutionQCM &,
        TRequetesVisuPersonnel &, TRequetesVisuInspecteurPedagogique &,
        TRequetesVisuRessource &ARessources, TRequetesVisuCours &, TRequetesDomaines &,
        TRequetesVisuEleve &AEleves, TXiRelationTravailAFaireEleve &ATravauxEleves,
        TXiRelationDocumentJointTAF &)
        : FCategories(ACategories), FContenus(AContenus), FTravaux(ATravaux),
          FProgressions(AProgressions), FDossiers(ADossiers), FGroupes(AGroupes),
          FClasses(AClasses), FParties(AParties), FComposantes(AComposantes), FMatieres(AMatieres),
          FNiveaux(ANiveaux), FRessources(ARessources), FEleves(AEleves),
          FTravauxEleves(ATravauxEleves) {}

    QString StrTitreContenu(uint32_t AContenu) const;
    // With ASansBalises, the HTML tags removed and each line break written as a blank.
    QString StrLibelleContenu(uint32_t AContenu, bool ASansBalises) const;
    QString StrCategorieContenu(uint32_t AContenu) const;
    // With the flag, "title (level - subject)".
    QString StrTitreProgression(uint32_t AProgression, bool AAvecNiveauEtMatiere) const;
    QString StrTitreDossierProgression(uint32_t ADossier) const;
    // "Name Firstname dd-mm.ext" for work handed in as a file; "" otherwise.
    QString StrNomFichierCopieEleve(uint32_t AEleve, uint32_t ATravail) const;
    // Groups as "[name]", then classes, then between "<" and ">" the classes of the parts
    // that no group or class of the audience covers; "Sans public" without any.
    QString StrPublicDetachement(const TypeEnsemblesRessources &APublic,
                                 const QString &ASeparateur) const;
    // Trimmed, escaped, each line break as "<br>" and the line break, in a "<div>".
    static QString StrTexteEnDivHtml(const QString &ATexte);
    // The text without its HTML tags, a line-break tag written as a blank.
    static QString TexteSansBalises(const QString &AHtml);

private:
    TXiCategorieCahierDeTexte &FCategories;
    TXiContenuDeCours &FContenus;
    TXiTravailAFaire &FTravaux;
    TXiProgression &FProgressions;
    TXiDossierProgression &FDossiers;
    TXiGroupe &FGroupes;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiRelationGroupeComposante &FComposantes;
    TXiMatiere &FMatieres;
    TXiNiveau &FNiveaux;
    TRequetesVisuRessource &FRessources;
    TRequetesVisuEleve &FEleves;
    TXiRelationTravailAFaireEleve &FTravauxEleves;
};
