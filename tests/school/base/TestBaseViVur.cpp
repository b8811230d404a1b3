#include "school/ServicesBaseEssai.h"
#include "school/base/EntreesBase.h"
#include "school/base/ListeParametres.h"
#include "school/base/ListeTables.h"

#include "core/socle/Exceptions.h"
#include "school/types/ClasseurEdition.h"
#include "school/types/DestinataireDocsCasiers.h"
#include "school/types/FichierVacances.h"
#include "school/types/GenreCommunication.h"
#include "school/types/GenreEspace.h"
#include "school/types/GenreGroupeServiceGEP.h"
#include "school/types/GenreRelationRessourceGEP.h"
#include "school/types/GenresKiosque.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/InternetPublic.h"
#include "school/types/LieuIntendance.h"
#include "school/types/NotificationChgtTav.h"
#include "school/types/OutilDuree.h"
#include "school/types/PrecisionDroit.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

template <class X> TClass ClasseDe(X *) { return X::ClassType(); }

// Where each field of the lists stands, and whether it is a block.
QHash<QString, int> Positions(std::span<const TEntreeBase> AEntrees) {
    QHash<QString, int> r;
    for (const TEntreeBase &e : AEntrees) r.insert(e.Nom, e.Position);
    return r;
}

} // namespace

// The lists themselves: their lengths and positions, and each constructor given only what
// exists before it: an earlier table, a block, or the country defaults.
TEST(ListesBaseViVur, OrdreEtArguments) {
    ASSERT_EQ(EntreesParametres().size(), 27u);
    ASSERT_EQ(EntreesTables().size(), 475u);
    const QHash<QString, int> blocs = Positions(EntreesParametres());
    const QHash<QString, int> tables = Positions(EntreesTables());
    EXPECT_EQ(blocs.size(), 27);
    EXPECT_EQ(tables.size(), 475);
    int attendue = 1;
    for (const TEntreeBase &e : EntreesParametres()) {
        EXPECT_EQ(e.Position, attendue++) << e.Nom.toStdString();
        for (const QString &a : e.Arguments)
            EXPECT_LT(blocs.value(a, 1000), e.Position)
                << e.Nom.toStdString() << " reçoit " << a.toStdString();
    }
    attendue = 1;
    for (const TEntreeBase &e : EntreesTables()) {
        EXPECT_EQ(e.Position, attendue++) << e.Nom.toStdString();
        EXPECT_EQ(e.Reel, !e.Entete.isEmpty()) << e.Nom.toStdString();
        for (const QString &a : e.Arguments) {
            const bool avant = a == u"ParametresSelonPays"_s || blocs.contains(a) ||
                               tables.value(a, 1000) < e.Position;
            EXPECT_TRUE(avant) << e.Nom.toStdString() << " reçoit " << a.toStdString();
        }
    }
    EXPECT_LT(tables.value(u"XiVille"_s), tables.value(u"XiCoordonnees"_s));
    EXPECT_EQ(tables.value(u"XiVille"_s), 203);
}

// Every enumeration's lines and values without a table make up its values; one table may
// stand under two values.
TEST(ListesBaseViVur, LignesDeGenre) {
    EXPECT_EQ(EnumerationsGenres().size(), 54u);
    EXPECT_EQ(LignesGenres().size(), 237u);
    QHash<QString, int> lignes;
    QSet<QString> paires;
    const QHash<QString, int> tables = Positions(EntreesTables());
    for (const TLigneGenre &l : LignesGenres()) {
        ++lignes[l.Enumeration];
        EXPECT_TRUE(tables.contains(l.Table)) << l.Table.toStdString();
        EXPECT_FALSE(paires.contains(l.Enumeration + u'.' + l.Valeur)) << l.Valeur.toStdString();
        paires.insert(l.Enumeration + u'.' + l.Valeur);
    }
    for (const TEnumerationGenre &e : EnumerationsGenres())
        EXPECT_EQ(lignes.value(e.Nom) + e.NombreAucunes, e.NombreValeurs) << e.Nom.toStdString();
    int maitre = 0;
    for (const TLigneGenre &l : LignesGenres())
        if (l.Enumeration == u"TypeGenreIndividu"_s && l.Table == u"XiMaitreDeStage"_s) ++maitre;
    EXPECT_EQ(maitre, 2);
}

// The enumerations declared so far hold the values their lines name, as many as the data
// counts.
TEST(ListesBaseViVur, EnumerationsDeclarees) {
    QHash<QString, const TEnumerationGenre *> enumerations;
    for (const TEnumerationGenre &e : EnumerationsGenres()) enumerations.insert(e.Nom, &e);
    const TInfoType *declarees[] = {InfoType<TypeDestinataireDocsCasiers>(),
                                    InfoType<TypeGenreArticleDispo>(),
                                    InfoType<TypeGenreRelationRessourceGEP>(),
                                    InfoType<TypeGenreFamille>(),
                                    InfoType<TypeGenreRessourceAttributionKiosque>(),
                                    InfoType<TypeGenreContextePreferenceKiosque>(),
                                    InfoType<TypeGenreRessource>(),
                                    InfoType<TypeGenreRessourceSourceIdentifiant>(),
                                    InfoType<TypeGenreGroupeServiceGEP>(),
                                    InfoType<TypeGenreRessourceEx>(),
                                    InfoType<TypeGenreEspace>(),
                                    InfoType<TypeGenreInternetPublic>(),
                                    InfoType<TypeParticipantConseil>(),
                                    InfoType<TypeGenrePrecisionDroitSur>(),
                                    InfoType<TypeGenreConvocationConseil>(),
                                    InfoType<TypeGenreRencontre>(),
                                    InfoType<TypeGenreCommunication>(),
                                    InfoType<TypeGenreIndividuAuteur>(),
                                    InfoType<TypeGenreClasseurEdition>(),
                                    InfoType<TypeGenreStructureNotation>(),
                                    InfoType<TypeGenreLieuIntendance>()};
    for (const TInfoType *info : declarees) {
        const TEnumerationGenre *e = enumerations.value(info->Nom);
        ASSERT_NE(e, nullptr) << info->Nom.toStdString();
        EXPECT_EQ(info->NomsValeurs.size(), e->NombreValeurs) << info->Nom.toStdString();
        for (const TLigneGenre &l : LignesGenres()) {
            if (l.Enumeration == info->Nom) {
                EXPECT_TRUE(info->NomsValeurs.contains(l.Valeur)) << l.Valeur.toStdString();
            }
        }
    }
}

class TBaseViVurTest : public ::testing::Test {
protected:
    TServicesBaseEssai Services;
};

// Every block and table at its list's position, in its field, under its class.
TEST_F(TBaseViVurTest, ChampsEtPositions) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    ASSERT_EQ(b.NombreParametres(), 27);
    ASSERT_EQ(b.NombreTables(), 475);
#define TAV_BLOC(P, NOM, ...)                                                                      \
    ASSERT_NE(b.NOM, nullptr) << #NOM;                                                             \
    EXPECT_EQ(b.Parametres(P - 1), b.NOM) << #NOM;
#define TAV_BLOC_REEL(P, NOM, ENTETE, ...) TAV_BLOC(P, NOM)
    TAV_LISTE_PARAMETRES(TAV_BLOC_REEL, TAV_BLOC)
#define TAV_TABLE(P, NOM, ...)                                                                     \
    ASSERT_NE(b.NOM, nullptr) << #NOM;                                                             \
    EXPECT_EQ(b.Tables(P - 1), b.NOM) << #NOM;                                                     \
    EXPECT_EQ(b.TableDeClasse(ClasseDe(b.NOM)), b.NOM) << #NOM;                                    \
    EXPECT_EQ(ClasseDe(b.NOM)->ClassName(), QStringLiteral("T" #NOM));
#define TAV_TABLE_REEL(P, NOM, ENTETE, ...) TAV_TABLE(P, NOM)
    TAV_LISTE_TABLES(TAV_TABLE_REEL, TAV_TABLE)
    EXPECT_EQ(b.Parametres(8), b.ParametresGrille);
    EXPECT_EQ(b.Parametres(9), b.ParametresAnnee);
    EXPECT_EQ(b.Tables(0), b.XiLibelleHoraire);
    EXPECT_EQ(b.Tables(1), b.XiSequenceHoraire);
    EXPECT_EQ(b.Tables(474), b.XiVisiteMedicale);
    EXPECT_EQ(b.Tables(202), b.XiVille);
    EXPECT_EQ(b.Tables(203), b.XiCoordonnees);
    EXPECT_EQ(b.NombreRequetes(), 0);
}

// The services under their interfaces; a nil notification is simply absent.
TEST_F(TBaseViVurTest, Services) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TPtr<IInformationApplication> information;
    TPtr<IGestionBaseUtilisateurs> utilisateurs;
    TPtr<IOutilDuree> outil;
    TPtr<IFichierVacances> vacances;
    TPtr<INotificationChgtTav> notification;
    ASSERT_TRUE(base->TryGetExtension(information));
    EXPECT_EQ(information.get(),
              static_cast<IInformationApplication *>(Services.Information.get()));
    ASSERT_TRUE(base->TryGetExtension(utilisateurs));
    EXPECT_EQ(utilisateurs.get(),
              static_cast<IGestionBaseUtilisateurs *>(Services.GestionBaseUtilisateurs.get()));
    EXPECT_EQ(base->GestionBaseUtilisateurs.get(), utilisateurs.get());
    ASSERT_TRUE(base->TryGetExtension(outil));
    EXPECT_EQ(outil.get(), Services.OutilDuree.get());
    ASSERT_TRUE(base->TryGetExtension(vacances));
    EXPECT_EQ(vacances.get(), Services.FichierVacances.get());
    EXPECT_FALSE(base->TryGetExtension(notification));
}

namespace {
// Keeps the base it is making, for the creator's procedure to look at.
class TBaseViVurSonde : public TBaseViVur {
public:
    template <class... A>
    explicit TBaseViVurSonde(A &&...AArguments) : TBaseViVur(std::forward<A>(AArguments)...) {
        EnConstruction = this;
    }
    static inline TBaseViVurSonde *EnConstruction = nullptr;
};
} // namespace

// The creator's procedure runs once, on the base's own dictionary, before any block.
TEST_F(TBaseViVurTest, ProcedureDuCreateur) {
    int appels = 0;
    int blocs = -1;
    TDictionnaireExtensions *dictionnaire = nullptr;
    const TPtr<TBaseViVurSonde> base = Creer<TBaseViVurSonde>(
        0u, TPtr<IInformationApplication>(Services.Information.get()),
        TPtr<IGestionBaseUtilisateurs>(Services.GestionBaseUtilisateurs.get()), Services.OutilDuree,
        TPtr<INotificationChgtTav>(), Services.FichierVacances,
        [&](TDictionnaireExtensions &ADictionnaire) {
            ++appels;
            dictionnaire = &ADictionnaire;
            blocs = TBaseViVurSonde::EnConstruction->NombreParametres();
            TPtr<IInformationApplication> information;
            EXPECT_TRUE(TAccesseurDictionnaireExtensions::TryGet(ADictionnaire, information));
        });
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(blocs, 0);
    EXPECT_EQ(dictionnaire, &base->DictionnaireExtensions());
}

// A second registration of a given service is refused, and the construction with it: what
// was made is freed (the sanitizer's leak check holds the rest).
TEST_F(TBaseViVurTest, ServiceEnregistreDeuxFois) {
    try {
        Services.CreerBase(FRANCE, [&](TDictionnaireExtensions &ADictionnaire) {
            ADictionnaire.AjouterExtension(IInformationApplication::IID,
                                           TPtr<IInterface>(static_cast<IInformationApplication *>(
                                               Services.Information.get())));
        });
        FAIL() << "construction acceptée";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Doublons non autorisés"_s);
    }
}

// The country defaults come from the country at construction; the grid record of a new
// base from the country at the call.
TEST_F(TBaseViVurTest, ValeursSelonPays) {
    const TPtr<TBaseViVur> italie = Services.CreerBase(ITALIE);
    EXPECT_EQ(italie->ParametresSelonPays.PlacesParSequenceDef, 1u);
    EXPECT_EQ(italie->ParametresSelonPays.BaremeNotationParDefaut, 10);
    EXPECT_EQ(italie->OriginesNiveauxACreer(), italie->ParametresSelonPays.NiveauxParDefaut);

    Services.Information->FPays = FRANCE;
    italie->InitialiserParametresParDefaut();
    EXPECT_EQ(italie->ParametresGrille->GetPlacesParSequence(), 2u);
    EXPECT_EQ(italie->ParametresGrille->GetSequencesParJour(), 10u);
    EXPECT_EQ(italie->ParametresNotation->GetBaremeServiceNotation(), 10);
}

// The purged tables, in their order, whatever their state; a purge keeps a contact row a
// room refers to and deletes the other.
TEST_F(TBaseViVurTest, Purge) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    EXPECT_EQ(b.ClassesTablesAPurger(),
              (QList<TClass>{ClasseDe(b.XiAuthentifiant), ClasseDe(b.XiContenuDeCours),
                             ClasseDe(b.XiContraintesProfesseur), ClasseDe(b.XiContraintesClasse),
                             ClasseDe(b.XiCoordonnees), ClasseDe(b.XiFichierExterne),
                             ClasseDe(b.XiTravailAFaire)}));
    TypeCoordonnees coordonnees;
    b.XiCoordonnees->ValeursParDefautDe(coordonnees);
    const uint32_t seule = b.XiCoordonnees->Creer(coordonnees);
    const uint32_t liee = b.XiCoordonnees->Creer(coordonnees);
    TypeSalle salle;
    b.XiSalle->ValeursParDefautDe(salle);
    salle.NumeroCoordonnees = liee;
    b.XiSalle->Creer(salle);
    b.PurgerArticlesNonReferences();
    EXPECT_FALSE(b.XiCoordonnees->Existe(seule));
    EXPECT_TRUE(b.XiCoordonnees->Existe(liee));
}

TEST_F(TBaseViVurTest, CarteIdentite) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    EXPECT_EQ(base->CarteIdentiteBase(), QString());
    base->ParametresPropriete->SetCarteIdentite(u"X"_s);
    EXPECT_EQ(base->CarteIdentiteBase(), u"X"_s);
}

// The association holds the real lines only; the timetable-resource class function
// answers for the six resources.
TEST_F(TBaseViVurTest, AssociationParGenre) {
    const TPtr<TBaseViVur> base = Services.CreerBase();
    TBaseViVur &b = *base;
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreArticleDispo(GA_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreFamille(FAM_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreRessourceEx(SalleEx), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GPDS_Salle), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GLI_Salle), b.XiSalle);
    EXPECT_EQ(b.TableDeGenre(GSN_DisciplineBrevet), b.XiMetaMatiere);
    EXPECT_EQ(b.XiDeGenre(InfoType<TypeGenreRessource>(), int32_t(TypeGenreRessource::Salle)),
              b.XiSalle);
    // None, and pending lines: no table.
    EXPECT_EQ(b.XiDeGenreFamille(FAM_Aucun), nullptr);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Aucun), nullptr);
    EXPECT_EQ(b.XiDeGenreIndividuAuteur(GIA_Administratif), nullptr);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Classe), nullptr);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Responsable), nullptr);
    EXPECT_EQ(b.XiDeParticipantConseil(PC_Eleve), nullptr);
    EXPECT_EQ(b.XiDeGenreConvocationConseil(GCC_President), nullptr);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Salle), b.XiSalle);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Classe), nullptr);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Groupe), b.XiGroupe);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Materiel), b.XiMateriel);
    EXPECT_EQ(b.XiDeGenreRessource(TypeGenreRessource::Professeur), b.XiProfesseur);
    EXPECT_EQ(b.XiDeGenreRencontre(GR_Professeur), b.XiProfesseur);
    EXPECT_EQ(b.XiDeGenreRessourceSourceIdentifiant(RP_Professeur), b.XiProfesseur);

    using B = TBaseViVur;
    const struct {
        TypeGenreRessource Genre;
        TClass Classe;
    } cas[] = {
        {TypeGenreRessource::Professeur, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Groupe, ClasseDe(b.XiGroupe)},
        {TypeGenreRessource::Classe, ClasseDe(b.XiClasse)},
        {TypeGenreRessource::PartieDivision, ClasseDe(b.XiPartieDeClasse)},
        {TypeGenreRessource::Salle, ClasseDe(b.XiSalle)},
        {TypeGenreRessource::Materiel, ClasseDe(b.XiMateriel)},
        {TypeGenreRessource::Eleve, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Matiere, ClasseDe(b.XiProfesseur)},
        {TypeGenreRessource::Partition, ClasseDe(b.XiProfesseur)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(B::TableDeGenreRessource(c.Genre), c.Classe) << int(c.Genre);
}
