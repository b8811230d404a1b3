/*
 * Builds one base in memory and fills it with its starting values by expanding the macro lists
 * into ordinary calls. The constructor only keeps what it is given; CreerParametres then moves the
 * services into the extension dictionary before making the blocks. Tables and query objects
 * follow, each stored in its field so that a later constructor can receive it as an argument. The
 * transaction providers are declared once the query objects they capture exist. Default values,
 * the genre association and the course indicators all work on the fields filled this way.
 */
#include "school/base/FabriquesBase.h"

#include "school/base/ListeGenres.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/GenreLienDS.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/cahierdetextes/GenreRepondantQuestionnaire.h"
#include "school/communication/ContexteMessage.h"
#include "school/echanges/CorrespondanceRessourceTav.h"
#include "school/enseignements/GenreProprietaireIManuel.h"
#include "school/enseignements/GenreService.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreElementEvalue.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/stages/GenreNatureStage.h"
#include "school/synchro/GenreObjetMetier.h"
#include "school/types/ClasseurEdition.h"
#include "school/types/Conseil.h"
#include "school/types/DestinataireDocsCasiers.h"
#include "school/types/GenreClasseHistorique.h"
#include "school/types/GenreCommunication.h"
#include "school/types/GenreEleveHistorique.h"
#include "school/types/GenreEspace.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreGroupeServiceGEP.h"
#include "school/types/GenreProfesseurHistorique.h"
#include "school/types/GenreRelationRessourceGEP.h"
#include "school/types/GenresInternet.h"
#include "school/types/GenresKiosque.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/InternetPublic.h"
#include "school/types/LieuIntendance.h"
#include "school/types/PrecisionDroit.h"
#include "school/viescolaire/GenreAbsenceRetard.h"
#include "school/viescolaire/GenreConvocationDirIzirorar.h"
#include "school/viescolaire/GenreElementDossier.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenreNaturePunitionSanction.h"
#include "school/viescolaire/GenreProfilAutorisation.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"

namespace {

// The pointer serves only to deduce X and is never dereferenced, so a nil field or a cast nullptr
// gives the same class as a live object.
template <class X> TClass ClasseDe(X *) { return X::ClassType(); }

// The new-base values by what a block receives. A block of the list whose operation has
// another name gets an overload here.
template <class P>
requires requires(P &ABloc) { ABloc.InitialiserNouvelleBase(); }
void InitialiserRien(P &ABloc) { ABloc.InitialiserNouvelleBase(); }
// The two archiving blocks share their new-base values.
void InitialiserRien(TParametresCPArchivage &ABloc) { ABloc.InitialiserValeursParDefaut(); }
void InitialiserRien(TParametresVelmar &ABloc) { ABloc.Vider(); }
void InitialiserRien(TParametresCPSauvegarde &ABloc) { ABloc.AppliquerValeursParDefaut(); }
// Blocks that take the country or the grid under another name.
template <class P> void InitialiserPays(P &ABloc, const TypeParametresSelonPays &APays) {
    if constexpr (requires { ABloc.InitialiserNouvelleBase(APays); })
        ABloc.InitialiserNouvelleBase(APays);
    else
        ABloc.InitialiserSelonPays(APays);
}
template <class P>
void InitialiserGrille(P &ABloc, const TypeParametresGrilleNouvelleBase &AGrille) {
    // Same compile-time choice as for the country: InitialiserNouvelleBase wins when it accepts
    // the grid, and a block with neither name does not compile.
    if constexpr (requires { ABloc.InitialiserNouvelleBase(AGrille); })
        ABloc.InitialiserNouvelleBase(AGrille);
    else
        ABloc.InitialiserSelonGrille(AGrille);
}
// The using declaration makes the protected method nameable through TAcces, yet the resulting
// member pointer still has the type of TParametresTachesAuto. It can therefore be applied to
// ABloc, which is not a TAcces, without any cast.
void InitialiserRien(TParametresTachesAuto &ABloc) {
    // The block keeps its new-base step protected.
    struct TAcces : TParametresTachesAuto {
        using TParametresTachesAuto::InitialiserTachesAuto;
    };
    (ABloc.*(&TAcces::InitialiserTachesAuto))();
}

} // namespace

TBaseViVur::TBaseViVur(uint32_t ANumero, const TPtr<IInformationApplication> &AInformation,
                       const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs,
                       const TPtr<IOutilDuree> &AOutilDuree,
                       const TPtr<INotificationChgtTav> &ANotification,
                       const TPtr<IFichierVacances> &AFichierVacances,
                       const std::function<void(TDictionnaireExtensions &)> &AProcedure)
    : TBaseXi(ANumero), GestionBaseUtilisateurs(AGestionBaseUtilisateurs),
      FInformation(AInformation), FOutilDuree(AOutilDuree), FNotification(ANotification),
      FFichierVacances(AFichierVacances), FProcedure(AProcedure) {
    // The leading :: is required, as the field of the same name hides the free function here.
    // AInformation is dereferenced at once and so cannot be nil.
    ParametresSelonPays = ::ParametresSelonPays(AInformation->PaysDistribution());
}

// Meant to run once: the fields are emptied at the end, so a second call would register nil for
// four of the services.
void TBaseViVur::EnregistrerServices() {
    TDictionnaireExtensions &d = DictionnaireExtensions();
    d.AjouterExtension(IInformationApplication::IID, TPtr<IInterface>(FInformation.get()));
    // This one stays in its public field after registration, where the constructors of the lists
    // can still receive it.
    d.AjouterExtension(IGestionBaseUtilisateurs::IID,
                       TPtr<IInterface>(GestionBaseUtilisateurs.get()));
    d.AjouterExtension(IOutilDuree::IID, TPtr<IInterface>(FOutilDuree.get()));
    d.AjouterExtension(INotificationChgtTav::IID, TPtr<IInterface>(FNotification.get()));
    d.AjouterExtension(IFichierVacances::IID, TPtr<IInterface>(FFichierVacances.get()));
    // From now on the dictionary alone holds them, and empties first when the base goes.
    FInformation = nullptr;
    FOutilDuree = nullptr;
    FNotification = nullptr;
    FFichierVacances = nullptr;
    // The creator's procedure runs after the five registrations, so it finds them in the
    // dictionary. The test matters because calling an empty std::function throws.
    if (FProcedure) FProcedure(d);
    // Dropping the function also releases whatever it captured.
    FProcedure = nullptr;
}

// The order of the five provider calls is a contract: each takes the next place of
// TypePlaceInfosTransaction, from 0 for the lock counters to 4 for the constraint violations. An
// empty provider holds places 1 and 4; leaving out the first would shift both cache providers down
// by one.
void TBaseViVur::DeclarerInfosTransaction() {
    CompteursVerrouillages = Creer<TCompteursVerrouillagesDizudo>();
    // The dictionary frees it with the base.
    EnregistrerObjet(TCompteursVerrouillagesDizudo::ClassType(), CompteursVerrouillages.get(),
                     true);
    AjouterFournisseurInfosTransaction([c = CompteursVerrouillages.get()](ITransactionBase &) {
        return c->CreateInfoRollbackGroupee();
    });
    // The computed fields and the constraint violations: their owners fill their places.
    AjouterFournisseurInfosTransaction({});
    // The capture copies the field's pointer as it is now, so the query object must already exist.
    // The object it points to is read only when a transaction asks for its information.
    AjouterFournisseurInfosTransaction([c = RequetesCacheOccupation](ITransactionBase &) {
        return std::make_unique<TInfosRollbackCacheOccupation>(*c);
    });
    AjouterFournisseurInfosTransaction([c = RequetesCacheRessourceOccupation](ITransactionBase &) {
        return std::make_unique<TInfosRollbackCacheRessourceOccupation>(*c);
    });
    AjouterFournisseurInfosTransaction({});
}

void TBaseViVur::CreerParametres() {
    TBaseXi::CreerParametres();
    // The first construction step: a failure here frees the base like any other.
    EnregistrerServices();
// The factory is chosen from the field's declared type, so real and pending entries share one
// expansion. The arguments are evaluated inside this method: a field named there must belong to an
// earlier entry, or its constructor receives nil.
#define TAV_CREER(P, NOM, ...)                                                                     \
    NOM = AjouterParametres(                                                                       \
        TFabriqueBloc<std::remove_pointer_t<decltype(NOM)>>::Fabriquer(__VA_ARGS__));
// Drops the header name, which only the other users of the list need. __VA_OPT__ adds the comma
// only when arguments follow, so an entry without any still expands correctly.
#define TAV_CREER_REEL(P, NOM, ENTETE, ...) TAV_CREER(P, NOM __VA_OPT__(, ) __VA_ARGS__)
    TAV_LISTE_PARAMETRES(TAV_CREER_REEL, TAV_CREER)
#undef TAV_CREER
#undef TAV_CREER_REEL
}

// Each lambda is called where it is written, so tables are still made in list order and one may
// receive an earlier one. The noinline attribute keeps the compiler from merging them back into
// one large function.
void TBaseViVur::CreerTables() {
// One small function an entry: a single function of 475 creations is slow to compile.
#define TAV_CREER_TABLE(P, NOM, ...)                                                               \
    [this]() __attribute__((noinline)) {                                                           \
        NOM = AjouterTable(                                                                        \
            TFabriqueTable<std::remove_pointer_t<decltype(NOM)>>::Fabriquer(__VA_ARGS__));         \
    }                                                                                              \
    ();
#define TAV_CREER_TABLE_REEL(P, NOM, ENTETE, ...) TAV_CREER_TABLE(P, NOM __VA_OPT__(, ) __VA_ARGS__)
    TAV_LISTE_TABLES(TAV_CREER_TABLE_REEL, TAV_CREER_TABLE)
#undef TAV_CREER_TABLE
#undef TAV_CREER_TABLE_REEL
}

// One small function an entry, as for the tables.
#define TAV_CREER_REQUETES(P, NOM, ...)                                                            \
    [this]() __attribute__((noinline)) {                                                           \
        NOM = AjouterRequetes(                                                                     \
            TFabriqueRequetes<std::remove_pointer_t<decltype(NOM)>>::Fabriquer(__VA_ARGS__));      \
    }                                                                                              \
    ();
#define TAV_CREER_REQUETES_REEL(P, NOM, ENTETE, ...)                                               \
    TAV_CREER_REQUETES(P, NOM __VA_OPT__(, ) __VA_ARGS__)
// A class of a layer above: its factory, registered by that layer's start-up, sets the field.
#define TAV_CREER_DESSUS(P, NOM, ENTETE, ...)                                                      \
    CreerDessus(TypeListeRequetesDessus::Requetes, P, #NOM);
#define TAV_CREER_DESSUS_VISU(P, NOM, ENTETE, ...)                                                 \
    CreerDessus(TypeListeRequetesDessus::RequetesVisu, P, #NOM);

// The factory is found by list and position, so the layer above must register under the same pair.
// It receives the whole base and sets the field itself, because the class is incomplete here.
// Without a factory the field stays nil and its name is recorded, and the construction goes on.
void TBaseViVur::CreerDessus(TypeListeRequetesDessus AListe, int32_t APosition, const char *ANom) {
    if (const TFabriqueDessus f = TRegistreRequetesDessus::Instance().Fabrique(AListe, APosition))
        f(*this);
    else
        FEntreesDessusSansFabrique << QString::fromLatin1(ANom);
}

// Needs the tables, as the occupation cache is given two of them to listen to after the list has
// created it.
void TBaseViVur::CreerRequetes() {
    TBaseXi::CreerRequetes();
    TAV_LISTE_REQUETES(TAV_CREER_REQUETES_REEL, TAV_CREER_REQUETES, TAV_CREER_DESSUS)
    RequetesCacheOccupation->EcouterTables(Publisher(), *XiRelationRessourceJourDemiPension,
                                           *XiJourDeCycle);
    // Comes last because the providers capture both cache objects made by the list above.
    DeclarerInfosTransaction();
}

// Uses the same creation macros as CreerRequetes, which is why they are undefined only after this
// method.
void TBaseViVur::CreerRequetesVisu() {
    TBaseXi::CreerRequetesVisu();
    TAV_LISTE_REQUETES_VISU(TAV_CREER_REQUETES_REEL, TAV_CREER_REQUETES, TAV_CREER_DESSUS_VISU)
}

#undef TAV_CREER_REQUETES
#undef TAV_CREER_REQUETES_REEL
#undef TAV_CREER_DESSUS
#undef TAV_CREER_DESSUS_VISU

// Hands over the table fields as they stand, so it must follow CreerTables. Lines of pending
// tables expand to nothing, and a look-up by such a value then finds no table.
void TBaseViVur::DeclarerTablesParGenre() {
    TBaseXi::DeclarerTablesParGenre();
#define TAV_ENUMERATION(E, VALEURS, AUCUNES)
#define TAV_ASSOCIER(E, VALEUR, NOM) Association().Associer(E::VALEUR, NOM);
#define TAV_IGNORER(E, VALEUR, NOM)
    TAV_LISTE_GENRES(TAV_ENUMERATION, TAV_ASSOCIER, TAV_IGNORER)
#undef TAV_ENUMERATION
#undef TAV_ASSOCIER
#undef TAV_IGNORER
}

void TBaseViVur::InitialiserParametresParDefaut() {
    TBaseXi::InitialiserParametresParDefaut();
    TypeParametresGrilleNouvelleBase grille{};
    // The country is read through the dictionary because FInformation has been nil since
    // EnregistrerServices, which must therefore have run.
    grille.InitSelonPays(
        TAccesseurDictionnaireExtensions::Get<IInformationApplication>(DictionnaireExtensions())
            ->PaysDistribution());
    InitialiserParametresNouvelleBase(grille);
}

// Every block named in the order list is dereferenced, so all of them must exist. The list also
// fixes the sequence of the calls.
void TBaseViVur::InitialiserParametresNouvelleBase(
    const TypeParametresGrilleNouvelleBase &AGrille) {
#define RIEN(NOM) InitialiserRien(*NOM)
#define PAYS(NOM) InitialiserPays(*NOM, ParametresSelonPays)
#define GRILLE(NOM) InitialiserGrille(*NOM, AGrille)
// The second item of an entry is itself a macro name: an entry (X, PAYS) becomes PAYS(X), then
// InitialiserPays(*X, ParametresSelonPays).
#define TAV_INITIALISER(NOM, GENRE) GENRE(NOM);
    TAV_ORDRE_NOUVELLE_BASE(TAV_INITIALISER)
#undef RIEN
#undef PAYS
#undef GRILLE
#undef TAV_INITIALISER
}

void TBaseViVur::RecalculerIndicateursCours() {
    TBaseXi::RecalculerIndicateursCours();
    // The numbers are collected before the first write, so the loop does not walk the table while
    // changing it.
    const TCardinalDynArray numeros = XiCours->TousLesNumeros();
    TypeCours cours;
    for (uint32_t n : numeros) {
        XiCours->LireExistant(n, cours);
        // For any other status the && below stops early: no alternance is computed and both
        // indicators become false.
        const bool normal = cours.StatutCours == EnseignementNormal;
        // Only a normal course has an alternance of its own to compare with.
        const bool automatique =
            normal && cours.NumeroAlternance == RequetesAlternance->NumeroAlternanceDuCours(cours);
        // With a normal course of alternance 3 and a computed 3, both indicators must be true, and
        // the course is skipped if they already are. With a computed 4, AlternanceAutomatique must
        // be false while DansDomaine stays true.
        if (cours.AlternanceAutomatique == automatique && cours.DansDomaine == normal) continue;
        cours.AlternanceAutomatique = automatique;
        cours.DansDomaine = normal;
        XiCours->EcrireArticle(n, &cours);
    }
}

QString TBaseViVur::CarteIdentiteBase() const { return ParametresPropriete->GetCarteIdentite(); }

QList<TClass> TBaseViVur::ClassesTablesAPurger() const {
    return {ClasseDe(XiAuthentifiant),         ClasseDe(XiContenuDeCours),
            ClasseDe(XiContraintesProfesseur), ClasseDe(XiContraintesClasse),
            ClasseDe(XiCoordonnees),           ClasseDe(XiFichierExterne),
            ClasseDe(XiTravailAFaire)};
}

// Being static, it has no fields to read: decltype takes each field's type without evaluating it,
// and the cast nullptr carries that type to ClasseDe.
TClass TBaseViVur::TableDeGenreRessource(TypeGenreRessource AGenre) {
    using B = TBaseViVur;
    switch (AGenre) {
    case TypeGenreRessource::Groupe: return ClasseDe(static_cast<decltype(B::XiGroupe)>(nullptr));
    case TypeGenreRessource::Classe: return ClasseDe(static_cast<decltype(B::XiClasse)>(nullptr));
    case TypeGenreRessource::PartieDivision:
        return ClasseDe(static_cast<decltype(B::XiPartieDeClasse)>(nullptr));
    case TypeGenreRessource::Salle: return ClasseDe(static_cast<decltype(B::XiSalle)>(nullptr));
    case TypeGenreRessource::Materiel:
        return ClasseDe(static_cast<decltype(B::XiMateriel)>(nullptr));
    // An unlisted value does not give nil here, unlike XiDeGenreRessource, so a caller cannot use
    // the result to detect one.
    default: return ClasseDe(static_cast<decltype(B::XiProfesseur)>(nullptr));
    }
}
