/*
 * Declares a class that turns news items, found by number, into ready display strings. It owns no
 * data: its constructor binds references to the tables of items, contents, choices, answers,
 * documents and recipients, and to the queries that name people of one kind. Callers ask for a
 * whole item or for one part of it, such as the header, the contents, the answer or the
 * recipients. The private helpers list an item's recipients by kind of individual or of entity.
 */
#pragma once

#include "core/graphisme/Couleurs.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresVieScolaire.h"

#include <QString>

#include <array>
#include <cstdint>

// Forward declarations are enough here because these classes appear only as references. Code that
// calls their methods has to include their own headers.
class TRequetesInternetActualite;
class TRequetesVisuClasse;
class TRequetesVisuDestinataire;
class TRequetesVisuEleve;
class TRequetesVisuGroupe;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TXiDocJointEtablissement;
class TXiInternetActualite;
class TXiInternetActualiteChoix;
class TXiInternetActualiteContenu;
class TXiInternetActualiteReponse;
class TXiInternetRelationActualiteDocJointEtablissement;
class TXiInternetRelationActualitePublicEntite;
class TXiInternetRelationActualitePublicIndividu;

// The texts of news items: author, title, recipients (HTML, one line, detailed) and the whole
// item as a read-only preview or as one reader's answer form. Texts of rows are escaped; a
// content's stored HTML is shown as its text. The icon is the name of an image of the
// caller's cache.
class TRequetesVisuInternetActualite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuInternetActualite, TRequetesViVUR)
public:
    // The references are bound, not copied, so the objects passed in must outlive this one. The
    // initialisers follow the order in which the fields are declared, which is the order C++ uses
    // to bind them.
    TRequetesVisuInternetActualite(
        TXiInternetActualite &AActualites, TXiInternetActualiteReponse &AReponses,
        TRequetesInternetActualite &ARequetes, TXiInternetRelationActualitePublicEntite &AEntites,
        TXiInternetRelationActualitePublicIndividu &AIndividus, TRequetesVisuClasse &,
        TRequetesVisuGroupe &, TRequetesVisuProfesseur &AProfesseurs,
        TRequetesVisuPersonnel &APersonnels, TRequetesVisuResponsable &AResponsables,
        TRequetesVisuEleve &AEleves, TRequetesVisuMaitreDeStage &AMaitresDeStage,
        TRequetesVisuInspecteurPedagogique &AInspecteurs,
        TXiInternetRelationActualiteDocJointEtablissement &ADocumentsContenus,
        TXiDocJointEtablissement &ADocuments, TXiInternetActualiteChoix &AChoix,
        TRequetesVisuDestinataire &ADestinataires, TXiInternetActualiteContenu &AContenus)
        : FActualites(AActualites), FReponses(AReponses), FRequetes(ARequetes), FEntites(AEntites),
          FIndividus(AIndividus), FProfesseurs(AProfesseurs), FPersonnels(APersonnels),
          FResponsables(AResponsables), FEleves(AEleves), FMaitresDeStage(AMaitresDeStage),
          FInspecteurs(AInspecteurs), FDocumentsContenus(ADocumentsContenus),
          FDocuments(ADocuments), FChoix(AChoix), FDestinataires(ADestinataires),
          FContenus(AContenus) {}

    // Pupils first, then parents, internship masters, teachers, staff and inspectors.
    static constexpr std::array<TypeGenreInternetIndividu, 8> OrdreGenres = {
        InternetIndividu_Eleve,
        InternetIndividu_Parent,
        InternetIndividu_ParentEleve,
        InternetIndividu_MaitreDeStage,
        InternetIndividu_MaitreDeStageEleve,
        InternetIndividu_Professeur,
        InternetIndividu_Personnel,
        InternetIndividu_Inspecteur};

    QString StrAuteur(uint32_t AActualite) const;
    // "&lt;sans titre&gt;" for an empty title.
    QString StrTitre(uint32_t AActualite) const;
    QString StrHtmlEnTete(uint32_t AActualite, const QString &AIcone) const;
    // AApercu and APublic come back as the same pair in the contents, answer and receipt methods
    // below.
    QString StrHtmlActualite(uint32_t AActualite, bool AApercu, uint32_t APublic,
                             TColor ACouleur) const;
    QString StrHtmlContenus(uint32_t AActualite, bool AApercu, uint32_t APublic,
                            TColor ACouleur) const;
    // This method and the next two take the number of a content, not of a news item. Both are
    // plain uint32_t, so the compiler does not notice one passed for the other.
    QString StrHtmlTexteContenu(uint32_t AContenu) const;
    QString StrHtmlDocumentsContenu(uint32_t AContenu) const;
    QString StrHtmlReponse(uint32_t AContenu, bool AApercu, uint32_t APublic) const;
    QString StrHtmlAccuseReception(uint32_t AActualite, bool AApercu, uint32_t APublic) const;
    QString StrHtmlDestinataires(uint32_t AActualite) const;
    QString StrResumeDestinataires(uint32_t AActualite) const;
    QString StrDestinataireUnique(uint32_t AActualite) const;
    QString StrHtmlDestinatairesDetailles(uint32_t AActualite, bool ADetaille) const;
    // The number is given together with the kind of person, which is a separate argument and not
    // part of the number.
    QString StrNomPersonne(uint32_t ANumero, TypeGenreInternetIndividu AGenre) const;

private:
    // The numbers of the individual rows of the kind not generated from an entity, in row
    // order.
    QList<uint32_t> IndividusDeGenre(uint32_t AActualite, TypeGenreInternetIndividu AGenre) const;
    // Gives a count where its neighbours give lists, and takes a kind of individual, whereas
    // EntitesDeGenre takes a kind of entity. The two enumerations are distinct types.
    int32_t NombreEntitesDeGenre(uint32_t AActualite, TypeGenreInternetIndividu AGenre) const;
    QList<uint32_t> EntitesDeGenre(uint32_t AActualite, TypeGenreInternetEntite AGenre) const;

    // Reference members make the object impossible to reassign. The const methods can still call
    // non-const methods on these objects, since const does not pass through a reference.
    TXiInternetActualite &FActualites;
    TXiInternetActualiteReponse &FReponses;
    TRequetesInternetActualite &FRequetes;
    TXiInternetRelationActualitePublicEntite &FEntites;
    TXiInternetRelationActualitePublicIndividu &FIndividus;
    TRequetesVisuProfesseur &FProfesseurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuResponsable &FResponsables;
    TRequetesVisuEleve &FEleves;
    TRequetesVisuMaitreDeStage &FMaitresDeStage;
    TRequetesVisuInspecteurPedagogique &FInspecteurs;
    TXiInternetRelationActualiteDocJointEtablissement &FDocumentsContenus;
    TXiDocJointEtablissement &FDocuments;
    TXiInternetActualiteChoix &FChoix;
    TRequetesVisuDestinataire &FDestinataires;
    TXiInternetActualiteContenu &FContenus;
};
