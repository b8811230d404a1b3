#include "stored/CreationProfesseurEssai.h"
#include "stored/InitialisationJoursDeCycleEssai.h"
#include "stored/InitialisationLibellesHorairesEssai.h"
#include "stored/InitialisationSequencesHorairesEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/NiveauDAcquisitionFormat2017Essai.h"
#include "stored/ServicesFiliereEssai.h"
#include "stored/base/NetBaseVuz.h"

#include "school/ServicesBaseEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/etablissement/Signature.h"
#include "school/personnels/Statut.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/fichier/ListeNetFormatterClass.h"
#include "data/fichier/NetFichierParametresDizudo.h"
#include "data/net/NetXi.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A school base as the program makes one: no row but those its stored base's creation makes,
// with the services the managers call beside it (those of the layers above, stood in).
struct TBaseNeuve {
    TServicesBaseEssai Services;
    TPtr<TBaseEcoleEssai> Base;
    TPtr<TNetBaseVuz> Net;
    TPtr<TFichierNetBase> Fichier;

    TBaseNeuve() {
        Base = Creer<TBaseEcoleEssai>(Services);
        TSetupBaseXi(*Base, TPtr<IBaseTrans>(Creer<TBaseTransMemoire>(Base.get()).get()));
        TBaseEcoleEssai &b = *Base;
        b.DictionnaireExtensions().AjouterExtension(
            ICreationProfesseur::IID,
            TPtr<IInterface>(Creer<TCreationProfesseurEssai>(&b)->CommeInterface()));
        DeclarerInitialisationLibellesHorairesEssai(b);
        DeclarerInitialisationSequencesHorairesEssai(b);
        DeclarerInitialisationJoursDeCycleEssai(b);
        DeclarerServicesFiliereEssai(b);
        DeclarerNiveauDAcquisitionFormat2017Essai(b);
        Net = Creer<TNetBaseVuz>();
        Net->AffecterBaseXi(&b);
        Net->SetInformationApplication(TPtr<IInformationApplication>(Services.Information.get()));
        Net->SetListeNetFormatterClass(Creer<TListeNetFormatterClassVuz>());
        Net->SetContexteSerialisation(
            Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
        Net->SetVersionOrigine(TNetBase::VersionProgramme());
        Net->SetVersionBase(TNetBase::VersionProgramme());
        Fichier = Creer<TNetFichierParametresDizudo>(Net.get());
        Net->SetFichierNetBase(Fichier.get());
        for (const TPtr<TCustomNetDonnee> &d : Net->NetDonnees())
            Fichier->AjouterNetDonnee(d.get());
    }
    ~TBaseNeuve() {
        Fichier->Fermer();
        Net->SetFichierNetBase(nullptr);
        Fichier = TPtr<TFichierNetBase>();
        Net->Free();
    }
    TBaseNeuve(const TBaseNeuve &) = delete;
    TBaseNeuve &operator=(const TBaseNeuve &) = delete;

    // Every table's row count.
    QMap<QString, int32_t> Nombres() const {
        QMap<QString, int32_t> r;
        for (const TNetXi *t : Net->NetTables())
            if (t && t->Table()) r.insert(t->Tag(), t->Table()->NombreArticles());
        return r;
    }
};

struct TCoursNeuf {
    uint32_t Matiere, Classe, Professeur, Salle, Cours;
};

TCoursNeuf CreerCours(TBaseEcoleEssai &ABase) {
    TCoursNeuf c{};
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = QStringLiteral("SVT");
    m.Libelle = QStringLiteral("Sciences de la vie et de la Terre");
    c.Matiere = ABase.XiMatiere->Creer(m);
    c.Classe = CreerClasseStockable(ABase, QStringLiteral("6e Émeraude"));
    c.Professeur = ABase.XiProfesseur->Creer(
        ABase.NouveauProfesseur(QStringLiteral("Nguyễn"), QStringLiteral("Zoë")));
    TypeSalle s;
    ABase.XiSalle->ValeursParDefautDe(s);
    s.Nom = QStringLiteral("Labo n°2");
    c.Salle = ABase.XiSalle->Creer(s);
    TypeCours cours;
    ABase.XiCours->ValeursParDefautDe(cours);
    cours.Duree = 2;
    cours.NumeroMatiere = c.Matiere;
    c.Cours = ABase.XiCours->Creer(cours);
    for (const auto &[genre, ressource] : {std::pair{TypeGenreRessource::Classe, c.Classe},
                                           std::pair{TypeGenreRessource::Professeur, c.Professeur},
                                           std::pair{TypeGenreRessource::Salle, c.Salle}}) {
        TypeRelationCoursRessource r{};
        r.NumeroCours = c.Cours;
        r.GenreRessource = genre;
        r.NumeroRessource = ressource;
        r.DomaineRelation = TypeDomaine::FromArray({1, 36});
        r.NumeroAlternance = ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroMatiere = c.Matiere;
        ABase.XiRelationCoursRessource->Creer(r);
    }
    return c;
}

} // namespace

// A base made by its stored base's creation alone takes a subject, a class, a teacher, a room
// and a course with its three resources; saved and read into another new base, it holds them
// with their values and relations, every table as it was, and the reserved rows with their
// origins. The creation's rows are made once: a second run of the managers adds none.
TEST(NouvelleBaseProduit, UtilisableEtRelue) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Neuve.tav"));
    TBaseNeuve a;
    ASSERT_EQ(TexteErreur(a.Net->CreerBase(nom)), QString());
    TBaseEcoleEssai &b = *a.Base;
    const QMap<QString, int32_t> creees = a.Nombres();
    b.TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(a.Nombres(), creees);

    EXPECT_NE(b.XiSite->NumeroSitePrincipal(), 0u);
    EXPECT_EQ(b.XiSimulationRepartitionEleve->NombreArticles(), 1);
    EXPECT_GT(b.XiSMSType->NombreArticles(), 0);
    EXPECT_EQ(b.XiSignature->NombreArticles(), 3);
    EXPECT_NE(b.XiEtiquetteMessage->NumeroEtiquetteReception(), 0u);
    EXPECT_NE(b.XiStatut->NumeroStatutDefinitif(), 0u);

    const TCoursNeuf c = CreerCours(b);
    ASSERT_EQ(TexteErreur(a.Net->Enregistrer()), QString());
    a.Fichier->Fermer();

    TBaseNeuve lue;
    ASSERT_EQ(TexteErreur(lue.Net->LireBase(nom)), QString());
    TBaseEcoleEssai &l = *lue.Base;
    const QList<TNetXi *> &ta = a.Net->NetTables(), &tl = lue.Net->NetTables();
    for (qsizetype i = 0; i < ta.size(); ++i) {
        if (ta[i] && ta[i]->Table()) {
            EXPECT_EQ(DifferenceTables(*ta[i]->Table(), *tl[i]->Table()), QString())
                << ta[i]->Tag().toStdString();
        }
    }
    const uint32_t cours = l.XiCours->NumeroDeIdent(b.XiCours->IdentDeNumero(c.Cours));
    ASSERT_NE(cours, 0u);
    EXPECT_EQ(l.XiCours->GetArticleExistant(cours)->Duree, 2);
    EXPECT_EQ(l.XiMatiere->GetArticleExistant(l.XiCours->GetArticleExistant(cours)->NumeroMatiere)
                  ->Libelle,
              QStringLiteral("Sciences de la vie et de la Terre"));
    QMap<TypeGenreRessource, QString> ressources;
    for (const uint32_t r : l.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource &rel = *l.XiRelationCoursRessource->GetArticleExistant(r);
        if (rel.NumeroCours != cours) continue;
        switch (rel.GenreRessource) {
        case TypeGenreRessource::Classe:
            ressources[rel.GenreRessource] =
                l.XiClasse->GetArticleExistant(rel.NumeroRessource)->Nom;
            break;
        case TypeGenreRessource::Professeur:
            ressources[rel.GenreRessource] =
                l.XiProfesseur->GetArticleExistant(rel.NumeroRessource)->Nom;
            break;
        case TypeGenreRessource::Salle:
            ressources[rel.GenreRessource] =
                l.XiSalle->GetArticleExistant(rel.NumeroRessource)->Nom;
            break;
        default: ressources[rel.GenreRessource] = QStringLiteral("?");
        }
    }
    EXPECT_EQ(ressources, (QMap<TypeGenreRessource, QString>{
                              {TypeGenreRessource::Classe, QStringLiteral("6e Émeraude")},
                              {TypeGenreRessource::Professeur, QStringLiteral("Nguyễn")},
                              {TypeGenreRessource::Salle, QStringLiteral("Labo n°2")}}));

    // The reserved rows come back under their origins.
    const struct {
        TypeOrigineCreationStatutProfesseur Origine;
        const char *Libelle;
    } statuts[] = {{OCST_Pre_Definitif, "Définitif"}, {OCST_Pre_Provisoire, "Provisoire"}};
    for (const auto &s : statuts) {
        const uint32_t n = l.XiStatut->NumeroDeOrigineCreation(s.Origine);
        ASSERT_NE(n, 0u) << s.Libelle;
        EXPECT_EQ(l.XiStatut->GetArticleExistant(n)->Libelle, QString::fromUtf8(s.Libelle));
    }
    for (const auto o : {OCSCOD_AtteintesAAutrui, OCSCOD_AtteintesALaSecurite,
                         OCSCOD_AtteintesAuxBiens, OCSCOD_AutresFaitsDeViolence})
        EXPECT_NE(l.XiSousCategorieObjetDossier->NumeroDeOrigineCreation(o), 0u) << int(o);
    EXPECT_EQ(l.XiSite->NumeroSitePrincipal(),
              l.XiSite->NumeroDeIdent(b.XiSite->IdentDeNumero(b.XiSite->NumeroSitePrincipal())));
    EXPECT_EQ(l.XiStatut->NumeroStatutDefinitif(),
              l.XiStatut->NumeroDeOrigineCreation(OCST_Pre_Definitif));
}
