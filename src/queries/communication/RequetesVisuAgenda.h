/*
 * Declares the object that agenda screens ask for event and council texts. It keeps references to
 * the tables and to other query objects, and its methods take an event or council number and build
 * their text from these; only the heading method is static and works from its arguments alone.
 * Plain and HTML results share the type QString, so a caller must know which one a method returns
 * before inserting it in a page.
 */
#pragma once

#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesAgenda;
class TRequetesConseils;
class TRequetesEquipePedagogique;
class TRequetesPlaces;
class TRequetesVisuClasse;
class TRequetesVisuCours;
class TRequetesVisuDestinataire;
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiFamilleEvenementAgenda;
class TXiInternetEvenement;
class TXiInternetEvenementDestinataireEntite;
class TXiInternetEvenementDestinataireIndividu;
class TXiInternetRelationEvenementDocJointEtablissement;

// The texts of one agenda event, plain for lists and HTML for the event panels, and of the
// council an event stands for.
class TRequetesVisuAgenda : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAgenda, TRequetesViVUR)
public:
    // Unnamed parameters are accepted but not kept. The named objects are held by reference and
    // must outlive this one.
    TRequetesVisuAgenda(TXiInternetEvenement &AEvenements, TRequetesAgenda &ARequetesAgenda,
                        TRequetesConseils &ARequetesConseils, TRequetesVisuClasse &AVisuClasse,
                        TXiInternetRelationEvenementDocJointEtablissement &,
                        TRequetesVisuDestinataire &AVisuDestinataire,
                        TXiInternetEvenementDestinataireEntite &AEntites,
                        TXiInternetEvenementDestinataireIndividu &AIndividus,
                        TXiFamilleEvenementAgenda &, TRequetesVisuPersonnel &AVisuPersonnel,
                        TXiConvocationConseil &, TRequetesVisuResponsable &, TRequetesVisuEleve &,
                        TRequetesEquipePedagogique &, TRequetesVisuProfesseur &,
                        TRequetesPlaces &APlaces, TRequetesVisuCours &AVisuCours,
                        TXiConseilDeClasse &AConseils)
        : FEvenements(AEvenements), FRequetesAgenda(ARequetesAgenda),
          FRequetesConseils(ARequetesConseils), FVisuClasse(AVisuClasse),
          FVisuDestinataire(AVisuDestinataire), FEntites(AEntites), FIndividus(AIndividus),
          FVisuPersonnel(AVisuPersonnel), FPlaces(APlaces), FVisuCours(AVisuCours),
          FConseils(AConseils) {}

    // "Le 12/03 de 8h30 à 10h00", "Du 12/03 au 14/03", …
    QString StrDateEvenement(uint32_t AEvenement) const;
    // "sans titre" for an empty title.
    QString StrTitreEvenement(uint32_t AEvenement) const;
    // HTML, with the stored text escaped and its line breaks converted.
    QString StrCommentaireEvenement(uint32_t AEvenement) const;
    // Plain text: classes 6A and 6B meeting in room 12 give "Conseil de classe 6A, 6B - Salle 12";
    // the room part is dropped when no room is found.
    QString StrConseilEvenement(uint32_t AConseil) const;
    // HTML; an event without recipients gives the TD_AucunDestinataire text, not an empty string.
    QString StrDestinatairesEvenement(uint32_t AEvenement) const;
    // Plain text that can span two lines, separated by a carriage return and line feed.
    QString StrResumeDestinatairesEvenement(uint32_t AEvenement) const;
    // The name of the only recipient when the event goes to one person and no class or group.
    QString StrDestinataireUniqueEvenement(uint32_t AEvenement) const;
    // Plain text, empty when nobody is summoned.
    QString StrNombresConvoquesConseil(uint32_t AConseil) const;
    // HTML blocks, the president first when a name is found.
    QString StrConvoquesConseil(uint32_t AConseil) const;
    // Static because it reads no table; the title is escaped here, so it must be passed as plain
    // text.
    static QString StrEnteteEvenementHTML(const QString &ATitre, TDateTime APremiere,
                                          TDateTime ADerniere);

    // The heading colour of the agenda families.
    static constexpr TColor CouleurEntete = CouleurRGB(255, 204, 214);

private:
    TXiInternetEvenement &FEvenements;
    TRequetesAgenda &FRequetesAgenda;
    TRequetesConseils &FRequetesConseils;
    TRequetesVisuClasse &FVisuClasse;
    TRequetesVisuDestinataire &FVisuDestinataire;
    TXiInternetEvenementDestinataireEntite &FEntites;
    TXiInternetEvenementDestinataireIndividu &FIndividus;
    TRequetesVisuPersonnel &FVisuPersonnel;
    TRequetesPlaces &FPlaces;
    TRequetesVisuCours &FVisuCours;
    TXiConseilDeClasse &FConseils;
};
