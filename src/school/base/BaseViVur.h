#pragma once

#include "core/systeme/InformationApplication.h"
#include "data/base/BaseXi.h"
#include "data/transactions/CompteurVerrouillage.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "school/base/EnAttente.h"
#include "school/base/EntetesReelles.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeRequetes.h"
#include "school/base/ListeRequetesVisu.h"
#include "school/base/ListeTables.h"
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

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

// How the base makes a block, a table or a query object of its lists: with the fields its
// entry names, a pointer given as a reference and ParametresSelonPays as its address. A class
// whose own constructor takes something else specialises this beside the base.
namespace ArgumentsBase {
// An object of the base as its constructors take it: a reference, a pointer, or a counted
// reference for the blocks that follow another one.
template <class T> struct TArgumentBase {
    T *FObjet;
    operator T &() const { return *FObjet; }
    operator T *() const { return FObjet; }
    template <class U>
    requires std::is_base_of_v<U, T>
    operator TPtr<U>() const { return TPtr<U>(FObjet); }
};
template <class T> TArgumentBase<T> Argument(T *AObjet) { return {AObjet}; }
inline TArgumentBase<TypeParametresSelonPays> Argument(TypeParametresSelonPays &AParametres) {
    return {&AParametres};
}
// What the base gives besides its fields: the users-base service, the genre association,
// the list of tables.
template <class T>
requires(!std::is_pointer_v<T>)
TArgumentBase<T> Argument(T &AObjet) {
    return {&AObjet};
}
} // namespace ArgumentsBase

template <class X> struct TFabriqueTable {
    template <class... A> static std::unique_ptr<X> Fabriquer(A &...AArguments) {
        using ArgumentsBase::Argument;
        return std::make_unique<X>(Argument(AArguments)...);
    }
};
template <class P> struct TFabriqueBloc {
    template <class... A> static TPtr<P> Fabriquer(A &...AArguments) {
        using ArgumentsBase::Argument;
        return Creer<P>(Argument(AArguments)...);
    }
};
// Query objects are counted objects, made as blocks are.
template <class R> struct TFabriqueRequetes : TFabriqueBloc<R> {};
// The year takes its grid as a counted reference and follows it.
template <> struct TFabriqueBloc<TParametresAnnee> {
    static TPtr<TParametresAnnee> Fabriquer(TParametresGrille *AGrille) {
        return Creer<TParametresAnnee>(TPtr<TParametresGrille>(AGrille));
    }
};
// An entry still pending gives nil: a reference taken from it stays empty until it lands.
namespace ArgumentsBase {
template <class T> T *SiReel(T *AObjet) { return AObjet; }
template <class T> T *SiReel(...) { return nullptr; }
} // namespace ArgumentsBase
// The courses of a resource take their references as one record.
template <> struct TFabriqueRequetes<TRequetesCoursDeRessource> {
    template <class E, class Mo, class Ma>
    static TPtr<TRequetesCoursDeRessource>
    Fabriquer(TParametresAnnee *AAnnee, TParametresGrille *AGrille,
              TXiRelationCoursRessource *ARelationsCours, TXiRelationGroupeComposante *ACompositions,
              TXiRelationCoursSubstitut *ASubstituts, TXiRelationMatiereMatiereGEP *AMatieresGEP,
              TXiRelationClassePP *AProfesseursPrincipaux, TXiClasse *AClasses, TXiCours *ACours,
              TXiGroupe *AGroupes, TXiMatiere *AMatieres, TXiAlternance *AAlternances,
              TXiSalle *ASalles, TXiProfesseur *AProfesseurs, TXiRelationSalles *ARelationsSalles,
              TXiPartieDeClasse *AParties, TXiPonderation *APonderations,
              TXiAnnulationCours *AAnnulations, TXiEtablissementBase *AEtablissements,
              TXiCalendrier *ACalendriers, TXiService *AServices,
              TXiRelationProfMatiere *AProfesseursMatieres, E *AEquipes, TRequetesPlaces *APlaces,
              TRequetesRessource *ARessources, TRequetesCours *ARequetesCours,
              TRequetesAlternance *ARequetesAlternance, TRequetesDomaines *ADomaines,
              TRequetesEleve *AEleves, TRequetesGroupe *ARequetesGroupe, Mo *AModalites,
              Ma *ARequetesMatiere, TRequetesProfesseur *ARequetesProfesseur,
              TRequetesSalle *ARequetesSalle) {
        using ArgumentsBase::SiReel;
        return Creer<TRequetesCoursDeRessource>(TReferencesCoursDeRessource{
            *AAnnee, *AGrille, *ARelationsCours, *ACompositions, *ASubstituts, *AMatieresGEP,
            *AProfesseursPrincipaux, *AClasses, *ACours, *AGroupes, *AMatieres, *AAlternances,
            *ASalles, *AProfesseurs, *ARelationsSalles, *AParties, *APonderations, *AAnnulations,
            *AEtablissements, *ACalendriers, *AServices, *AProfesseursMatieres,
            *AEquipes, *APlaces, *ARessources,
            *ARequetesCours, *ARequetesAlternance, *ADomaines, *AEleves, *ARequetesGroupe,
            SiReel<TRequetesModalite>(AModalites), SiReel<TRequetesMatiere>(ARequetesMatiere),
            *ARequetesProfesseur, *ARequetesSalle});
    }
};

// The places of the base's providers of transaction informations, in the order a level
// gets them.
enum TypePlaceInfosTransaction : uint8_t {
    pitCompteursVerrouillages = 0,
    pitChampsCalcules = 1,
    pitCacheOccupation = 2,
    pitCacheRessourceOccupation = 3,
    pitViolationsContraintes = 4,
};

// The courses of a pupil take their references as one record.
template <> struct TFabriqueRequetes<TRequetesCoursDEleve> {
    static TPtr<TRequetesCoursDEleve>
    Fabriquer(TParametresAnnee *AAnnee, TParametresGrille *AGrille, TXiCours *ACours,
              TXiPartieDeClasse *AParties, TXiPresenceEleve *APresences,
              TXiRelationCoursRessource *ARelationsCours, TXiRelationRessourceEleve *ARelationsEleves,
              TXiRelationGroupeComposante *ACompositions, TXiSalle *ASalles,
              TRequetesCours *ARequetesCours, TRequetesCoursDeRessource *ACoursDeRessource,
              TRequetesEleve *AEleves, TRequetesRessource *ARessources, TRequetesPlaces *APlaces,
              TRequetesSubstituts *ASubstituts, TRequetesDatesCycles *ADatesCycles,
              TRequetesDomaines *ADomaines) {
        return Creer<TRequetesCoursDEleve>(TReferencesCoursDEleve{
            *AAnnee, *AGrille, *ACours, *AParties, *APresences, *ARelationsCours,
            *ARelationsEleves, *ACompositions, *ASalles, *ARequetesCours, *ACoursDeRessource,
            *AEleves, *ARessources, *APlaces, *ASubstituts, *ADatesCycles, *ADomaines});
    }
};

// The averages query drops the references it never reads, and reaches the pupils' competence
// results through a function, so that its tests can feed them without a competence base.
template <> struct TFabriqueRequetes<TRequetesCalculMoyenne> {
    template <class Eleves, class Examens, class Groupes, class MetaMatieres, class ExamensMeta,
              class Brevet, class Competences, class Devoirs>
    static TPtr<TRequetesCalculMoyenne>
    Fabriquer(TXiClasse *AClasses, TXiCoefficientGeneral *ACoefficients, TXrEverer *ADevoirs,
              Eleves *, Examens *, Groupes *, MetaMatieres *, TXiMoyenneEleveSaisie *AMoyennes,
              TXiNiveau *ANiveaux, TXiNiveauDAcquisition *ANiveauxAcquisition,
              TXiNoteDEleve *ANotes, TXiPeriodeNotation *APeriodes,
              TXiRelationDevoirService *ADevoirsServices, TXiRelationEleveJeuCoefficient *AJeux,
              ExamensMeta *, TXiRelationPeriodeNotationClasse *APeriodesClasses,
              TXiRelationProfMetaMatiere *AProfsMetaMatieres, TXiService *AServices,
              TParametresAnnee *AAnnee, Brevet *, TParametresNotation *ANotation,
              TypeParametresSelonPays &APays, TRequetesCoefficient *ACoefficient,
              Competences *ACompetences, Devoirs *, TRequetesEleve *AEleves,
              TRequetesServiceNotation *AServicesNotation) {
        TAcquisitionsDEleve acquisitions = [ACompetences](uint32_t AEleve,
                                                          TInfosAcquisitions &AInfos,
                                                          bool AAvecCoefficients) {
            ACompetences->AjouterAcquisitionsDEleve(AEleve, AInfos, AAvecCoefficients);
        };
        return Creer<TRequetesCalculMoyenne>(
            *AClasses, *ACoefficients, *ADevoirs, *AMoyennes, *ANiveaux, *ANiveauxAcquisition,
            *ANotes, *APeriodes, *ADevoirsServices, *AJeux, *APeriodesClasses, *AProfsMetaMatieres,
            *AServices, *AAnnee, *ANotation, APays, *ACoefficient, std::move(acquisitions),
            *AEleves, *AServicesNotation);
    }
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
    TAV_LISTE_REQUETES(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE)
    TAV_LISTE_REQUETES_VISU(TAV_CHAMP_REEL, TAV_CHAMP_ATTENTE)
#undef TAV_CHAMP_REEL
#undef TAV_CHAMP_ATTENTE

    // Registered in the object dictionary under its class.
    TPtr<TCompteursVerrouillagesDizudo> CompteursVerrouillages;

private:
    void EnregistrerServices();
    void DeclarerInfosTransaction();

    TPtr<IInformationApplication> FInformation;
    TPtr<IOutilDuree> FOutilDuree;
    TPtr<INotificationChgtTav> FNotification;
    TPtr<IFichierVacances> FFichierVacances;
    std::function<void(TDictionnaireExtensions &)> FProcedure;
};
