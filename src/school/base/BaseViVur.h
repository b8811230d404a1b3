#pragma once

#include "core/systeme/InformationApplication.h"
#include "data/base/BaseXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/transactions/CompteurVerrouillage.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeRequetes.h"
#include "school/base/ListeRequetesVisu.h"
#include "school/base/ListeTables.h"
#include "school/base/RegistreRequetesDessus.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/types/Conseil.h"
#include "school/types/FichierVacances.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreFamille.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenreRessourceSourceIdentifiant.h"
#include "school/types/NotificationChgtTav.h"
#include "school/types/OutilDuree.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/RessourceEx.h"
#include "school/viescolaire/GenreAbsenceRetard.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

// The base's fields are pointers: their classes are declared here, defined in their own
// headers, which a user of the base includes for the tables it reads. The base's header then
// costs a few thousand lines, not the whole school layer. A DESSUS entry's class is declared
// the same way; it lives in a layer above, and the school layer never dereferences its field.
#define TAV_DECLARER_REEL(P, NOM, ...) class T##NOM;
#define TAV_DECLARER_ATTENTE(P, NOM, ...)                                                          \
    namespace EnAttente {                                                                          \
    class T##NOM;                                                                                  \
    }
TAV_LISTE_PARAMETRES(TAV_DECLARER_REEL, TAV_DECLARER_ATTENTE)
TAV_LISTE_TABLES(TAV_DECLARER_REEL, TAV_DECLARER_ATTENTE)
TAV_LISTE_REQUETES(TAV_DECLARER_REEL, TAV_DECLARER_ATTENTE, TAV_DECLARER_REEL)
TAV_LISTE_REQUETES_VISU(TAV_DECLARER_REEL, TAV_DECLARER_ATTENTE, TAV_DECLARER_REEL)
#undef TAV_DECLARER_REEL
#undef TAV_DECLARER_ATTENTE

// The places of the base's providers of transaction informations, in the order a level
// gets them.
enum TypePlaceInfosTransaction : uint8_t {
    pitCompteursVerrouillages = 0,
    pitChampsCalcules = 1,
    pitCacheOccupation = 2,
    pitCacheRessourceOccupation = 3,
    pitViolationsContraintes = 4,
};

// One school base in memory: its blocks, tables, query and display-query objects, made in
// the order of their lists (ListeParametres.h, ListeTables.h, ListeRequetes.h,
// ListeRequetesVisu.h), the genre association (ListeGenres.h) and the services it was given.
// Every object is reached through the field named after its class without the leading T; the
// field of a pending entry has the stand-in's type. The base owns them all and frees the
// display-query objects, then the query objects, before the tables.
class TBaseViVur : public TBaseXi {
    TAV_CLASSE(TBaseViVur, TBaseXi)
public:
    // The country defaults are computed here, from AInformation's country. The services
    // and the creator's procedure are registered at the start of the construction steps,
    // where a failure frees the base; ANotification may be nil.
    TBaseViVur(uint32_t ANumero, const TPtr<IInformationApplication> &AInformation,
               const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs,
               const TPtr<IOutilDuree> &AOutilDuree,
               const TPtr<INotificationChgtTav> &ANotification,
               const TPtr<IFichierVacances> &AFichierVacances,
               const std::function<void(TDictionnaireExtensions &)> &AProcedure = {});

    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerTablesParGenre() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    // The grid record for the country the application information gives now; the other
    // blocks get the country defaults kept from construction.
    void InitialiserParametresParDefaut() override;
    void InitialiserParametresNouvelleBase(const TypeParametresGrilleNouvelleBase &AGrille);
    // DansDomaine and AlternanceAutomatique of every course from its status and alternance;
    // a course is written back only when one of them changes, outside any transaction of
    // its own.
    void RecalculerIndicateursCours() override;
    QString CarteIdentiteBase() const override;
    QList<TClass> ClassesTablesAPurger() const override;
    // The DESSUS entries this base left nil, their factory missing ("RequetesVisuCivilite"),
    // in creation order.
    const QStringList &EntreesDessusSansFabrique() const { return FEntreesDessusSansFabrique; }

    // --- look-ups by genre: nil for a value without a (real) table ---
    TXiClientServeur_ *XiDeGenreRessource(TypeGenreRessource AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreIndividuAuteur(TypeGenreIndividuAuteur AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *
    XiDeGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreFamille(TypeGenreFamille AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeParticipantConseil(TypeParticipantConseil AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreRencontre(TypeGenreRencontre AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *XiDeGenreAbsenceRetard(TypeGenreAbsenceRetard AGenre) const {
        return Association().TableDe(AGenre);
    }
    TXiClientServeur_ *TableDeGenreAbsenceRetard(TypeGenreAbsenceRetard AGenre) const {
        return XiDeGenreAbsenceRetard(AGenre);
    }
    template <class E> TXiClientServeur_ *TableDeGenre(E AValeur) const {
        return Association().TableDe(AValeur);
    }
    TXiClientServeur_ *XiDeGenre(const TInfoType *AGenre, int32_t AOrdinal) const {
        return Association().TableDe(AGenre, AOrdinal);
    }
    // For the six timetable resources; every other genre gives the teachers' class.
    static TClass TableDeGenreRessource(TypeGenreRessource AGenre);

    // The levels a new base makes: those the country imposes.
    const TypeOriginesCreationNiveau &OriginesNiveauxACreer() const {
        return ParametresSelonPays.NiveauxParDefaut;
    }

    TypeParametresSelonPays ParametresSelonPays;
    TPtr<IGestionBaseUtilisateurs> GestionBaseUtilisateurs;

#define TAV_CHAMP_REEL(P, NOM, ENTETE, ...) T##NOM *NOM = nullptr;
#define TAV_CHAMP_ATTENTE(P, NOM, ...) EnAttente::T##NOM *NOM = nullptr;
    TAV_LISTE_PARAMETRES(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE)
    TAV_LISTE_TABLES(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE)
    TAV_LISTE_REQUETES(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE, TAV_CHAMP_REEL)
    TAV_LISTE_REQUETES_VISU(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE, TAV_CHAMP_REEL)
#undef TAV_CHAMP_REEL
#undef TAV_CHAMP_ATTENTE

    // Registered in the object dictionary under its class.
    TPtr<TCompteursVerrouillagesDizudo> CompteursVerrouillages;

private:
    void EnregistrerServices();
    void DeclarerInfosTransaction();
    void CreerDessus(TypeListeRequetesDessus AListe, int32_t APosition, const char *ANom);

    TPtr<IInformationApplication> FInformation;
    TPtr<IOutilDuree> FOutilDuree;
    TPtr<INotificationChgtTav> FNotification;
    TPtr<IFichierVacances> FFichierVacances;
    std::function<void(TDictionnaireExtensions &)> FProcedure;
    QStringList FEntreesDessusSansFabrique;
};
