#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <QString>

#include <cstdint>
#include <span>

class TRequetesVisuClasse;
class TRequetesVisuEleve;
class TRequetesVisuGroupe;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;

// The words of the recipient lists, shared by the agenda and the news.
enum TypeTexteDestinataire : uint8_t {
    TD_Classes,
    TD_Groupes,
    TD_ClassesAvecElevesRattaches,
    TD_Eleves,
    TD_Responsables,
    TD_UnEnvoiParEleve,
    TD_UnEnvoiParResponsable,
    TD_MaitresDeStage,
    TD_Inspecteurs,
    TD_Professeurs,
    TD_Personnels,
    TD_AutresProfesseurs,
    TD_AutresPersonnels,
    TD_AutresEleves,
    TD_ResponsablesDesEleves,
    TD_MaitresDeStageDesEleves,
    TD_AuTitreDesClassesGroupes,
    TD_AuTitreDeLaClasse,
    TD_AuTitreDesClasses,
    TD_AuTitreDuGroupe,
    TD_AuTitreDesGroupes,
    TD_ATitreIndividuel,
    TD_AucunDestinataire,
    TD_Destinataires,
    TD_DestinataireATitreIndividuel,  // "%d …"
    TD_DestinatairesATitreIndividuel, // "%d …"
    TD_AideUnEnvoiParResponsable,
    TD_AideUnEnvoiParEleve
};

// Names recipients and writes the small HTML fragments that list them. Every name taken
// from a row is escaped, the double quote too inside a tooltip; a long list shows a count or
// its first names, and its tooltip holds a bounded number of names.
class TRequetesVisuDestinataire : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDestinataire, TRequetesViVUR)
public:
    TRequetesVisuDestinataire(TRequetesVisuClasse &AClasses, TRequetesVisuGroupe &AGroupes,
                              TRequetesVisuProfesseur &AProfesseurs,
                              TRequetesVisuPersonnel &APersonnels,
                              TRequetesVisuResponsable &AResponsables, TRequetesVisuEleve &AEleves,
                              TRequetesVisuMaitreDeStage &AMaitresDeStage,
                              TRequetesVisuInspecteurPedagogique &AInspecteurs)
        : FClasses(AClasses), FGroupes(AGroupes), FProfesseurs(AProfesseurs),
          FPersonnels(APersonnels), FResponsables(AResponsables), FEleves(AEleves),
          FMaitresDeStage(AMaitresDeStage), FInspecteurs(AInspecteurs) {}

    static QString Texte(TypeTexteDestinataire ATexte);
    // Stored HTML shown as its text, escaped: nothing vouches for the markup of a row, so
    // its tags are dropped and only its words reach the panels.
    static QString HtmlEnTexte(const QString &AHtml);
    // The word for several entities of the kind ("Classes").
    static QString MotEntites(TypeGenreInternetEntite AGenre);
    // The title of the kind in individual lists; "" for the kinds that have none.
    static QString TitreIndividus(TypeGenreInternetIndividu AGenre);
    // The plain label of the kind in class and group lists; "" when it has none.
    static QString LibelleGenreDesEntites(TypeGenreInternetIndividu AGenre);

    QString StrNomEntite(uint32_t ANumero, TypeGenreInternetEntite AGenre) const;
    QString StrNomIndividu(uint32_t ANumero, TypeGenreInternetIndividu AGenre) const;
    // One entity by its name; several by their count, the names (at most ALimiteHint) in
    // the tooltip, by ascending number.
    QString StrEntitesDestinataires(int32_t ALimiteHint, std::span<const uint32_t> ANumeros,
                                    TypeGenreInternetEntite AGenre) const;
    // The label of a kind of people reached through classes or groups; "" for a count of 0.
    QString StrGenreDestinataireDesEntites(int32_t ANombre, TypeGenreInternetIndividu AGenre) const;
    // The names in code-unit order: at most ALimiteVisible shown, then at most ALimiteHint
    // more in a tooltip behind "...".
    QString StrIndividusDestinataires(int32_t ALimiteHint, int32_t ALimiteVisible,
                                      std::span<const uint32_t> ANumeros,
                                      TypeGenreInternetIndividu AGenre) const;

    TRequetesVisuClasse &VisuClasse() const { return FClasses; }

private:
    TRequetesVisuClasse &FClasses;
    TRequetesVisuGroupe &FGroupes;
    TRequetesVisuProfesseur &FProfesseurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuResponsable &FResponsables;
    TRequetesVisuEleve &FEleves;
    TRequetesVisuMaitreDeStage &FMaitresDeStage;
    TRequetesVisuInspecteurPedagogique &FInspecteurs;
};
