/*
 * Exercises the FILIERE table: round trip, the form used below 26, predefined rows and the
 * converters run after reading. Plain cases use TBasesEcole directly, while those with converters
 * go through TBaseFilieres, which is built for a version and a country before anything is read,
 * because the set of converters depends on both. Reading and converting are separate steps there:
 * Lire fills the rows, then Convertir runs the converters, which reach their services through the
 * base's extension dictionary.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/contrats/ServicesFiliere.h"
#include "stored/etablissement/NetFiliere.h"

#include "school/PaysDistributionEssai.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/GenreEtablissement.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString KTagFiliere = QStringLiteral("FILIERE");

// Takes the ident held in the file, not the row number, which belongs to one base. The tests count
// on null for an ident whose row is gone, for instance after a converter has deleted it.
const TypeFiliere *FiliereDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const TXiFiliere &t = *AB.Base->XiFiliere;
    return t.Get(t.NumeroDeIdent(AIdent));
}

// Refuse is not the same as Aucun: the services are there and answer with an error, so the
// converters' two ways of failing can be told apart.
enum class TService { Aucun, Accepte, Refuse };

// A bare base of AVersion, the country's, its stored parts made again for it, with or without
// the services.
struct TBaseFilieres {
    std::unique_ptr<TBasesEcole> B;
    // Belongs to B, and stays null with TService::Aucun: a case built that way must not read the
    // counters.
    TServicesFiliereEssai *Services = nullptr;
    TBaseFilieres(const TypeVersion &AVersion, TypePaysDistribution APays, TService AService) {
        B = std::make_unique<TBasesEcole>(false, AVersion);
        // The country has to be set before the version changes below, since the converters made
        // there depend on it: an Italian base gets Cvt_MiseAJourSIDI and not
        // Cvt_MiseAJourLivretScolaireSelonBO.
        DefinirPaysDistribution(*B->Base, APays);
        // The parts are made again for the country; the converters made on the way go.
        B->Net->SetVersionBase({2099});
        for (const char *nom : {"C_DestructeurFilieresInitialesPourItalie", "Cvt_MiseAJourSIDI",
                                "Cvt_MiseAJourLivretScolaireSelonBO"})
            B->Net->Convertisseurs()->Supprimer(QString::fromLatin1(nom));
        B->Net->SetVersionBase(AVersion);
        TDictionnaireExtensions &x = B->Base->DictionnaireExtensions();
        // The import and report-book services come with the base and have to be taken out.
        // IServiceFiliere is added only further down, so returning early is enough to leave it
        // absent.
        if (AService == TService::Aucun) {
            x.SupprimerExtension(IServiceImportSIDI::IID);
            x.SupprimerExtension(IServiceLivretScolaire::IID);
            return;
        }
        Services = B->ServicesFiliere;
        // One flag governs both kinds of refusal: with it set, the deletion of streams and the
        // synchronisation each report their own error.
        Services->Refuser = AService == TService::Refuse;
        // The cast selects the IServiceFiliere part of the object, so that the pointer kept under
        // this IID is that interface and not another base of the same object.
        x.AjouterExtension(IServiceFiliere::IID,
                           TPtr<IInterface>(static_cast<IServiceFiliere *>(Services)));
    }
    TDictionnaireConvertisseurs &Convertisseurs() const { return *B->Net->Convertisseurs(); }
    bool A(const char *ANom) const {
        return Convertisseurs().ContainsKey(QString::fromLatin1(ANom));
    }
    // Kept apart from Lire so that a test can look at the rows between reading and converting. The
    // errors of the whole run come back as one text, empty when nothing failed.
    QString Convertir() const {
        TPtr<IErreur> erreurs;
        Convertisseurs().TraiterPostLecture(erreurs);
        return TexteErreur(erreurs);
    }
};

// The values must stay in the order of the record's fields. The genre is worked out from the
// origin, the three strings after the label stay empty and the last flag is true; a test that
// needs other values sets them on the result.
TypeNetFiliereAvant26 FiliereAvant26(uint32_t AIdent, TypeOrigineCreationFiliere AOrigine,
                                     const char *ALibelle) {
    return {AIdent,
            AOrigine,
            GenreFilierePredefinie(AOrigine),
            QString::fromUtf8(ALibelle),
            QString(),
            QString(),
            QString(),
            true};
}

} // namespace

TEST(NetFiliere, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeFiliere f;
    e.XiFiliere->ValeursParDefautDe(f);
    f.Genre = TypeGenreFiliere::Professionnel;
    f.LibelleCourt = QStringLiteral("Bac pro 😀");
    f.LibelleLong = QStringLiteral("Baccalauréat professionnel");
    f.Visible = true;
    f.CodeSIDI = QStringLiteral("IP01");
    f.CodeSIDILong = QStringLiteral("Istituto professionale");
    f.NumeroGenreEtablissement = e.XiGenreEtablissement->NumeroGenreEtablissementInitial();
    // With 0 here the first row would have no establishment kind, and the round trip would test
    // the empty reference twice and a real one never.
    ASSERT_NE(f.NumeroGenreEtablissement, 0u);
    f.Classification = CL_Q4;
    e.XiFiliere->Creer(f);
    // The second row repeats the first with the optional values empty, so a kind and a
    // classification are each tried both set and unset.
    f.LibelleCourt = QStringLiteral("Sans genre d'établissement");
    f.NumeroGenreEtablissement = 0;
    f.Classification = CL_Aucune;
    e.XiFiliere->Creer(f);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the Italian codes take their new names; no establishment kind, no classification.
TEST(NetFiliere, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeNetFiliereAvant26 r = FiliereAvant26(7, OCF_Utilisateur, "Liceo 😀");
    r.LibelleLong = QStringLiteral("Liceo scientifico");
    // The two codes differ, so a reading that swapped the short and the long one would show.
    r.CodeCourtItalie = QStringLiteral("A");
    r.CodeLongItalie = QStringLiteral("B");
    // FiliereAvant26 gives true, so false here proves that the flag comes from the record.
    r.Visible = false;
    EXPECT_EQ(cible.Lire(FichierAncien(KTagFiliere, QList{r})).toStdString(), "");
    const TypeFiliere *f = FiliereDIdent(cible, 7);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CodeSIDI, QStringLiteral("A"));
    EXPECT_EQ(f->CodeSIDILong, QStringLiteral("B"));
    EXPECT_EQ(f->LibelleCourt, QStringLiteral("Liceo 😀"));
    EXPECT_EQ(f->LibelleLong, QStringLiteral("Liceo scientifico"));
    EXPECT_FALSE(f->Visible);
    EXPECT_EQ(f->NumeroGenreEtablissement, 0u);
    EXPECT_EQ(f->Classification, CL_Aucune);
}

// The 46 streams with their genres and labels; a user's "Terminale L" takes the origin and is
// not made twice; only checking, nothing is made nor changed.
TEST(NetFiliere, FilieresPredefinies) {
    TBasesEcole b(false);
    TXiFiliere &t = *b.Base->XiFiliere;
    TypeFiliere f;
    t.ValeursParDefautDe(f);
    f.Genre = TypeGenreFiliere::Lycee;
    f.LibelleCourt = QStringLiteral("Terminale L");
    f.LibelleLong = QStringLiteral("La mienne");
    const uint32_t terL = t.Creer(f);
    b.Base->TraiterArticlesInitiaux(TXiFiliere::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetArticleExistant(terL)->OrigineCreation, OCF_Utilisateur);

    b.Base->TraiterArticlesInitiaux(TXiFiliere::ClassType(), false);
    // The user's row is one of the 46: 45 are made beside it. Had "Terminale L" been made again,
    // the count would be 47.
    EXPECT_EQ(t.NombreArticles(), 46);
    EXPECT_EQ(t.NumeroFiliereDOrigine(OCF_Pre_Lycee_TerL), terL);
    // Taking the origin leaves the user's own texts alone; the rows checked below, made by the
    // pass, have an empty long label.
    EXPECT_EQ(t.GetArticleExistant(terL)->LibelleLong, QStringLiteral("La mienne"));
    const struct {
        TypeOrigineCreationFiliere origine;
        TypeGenreFiliere genre;
        const char *libelle;
    } cas[] = {
        {OCF_Pre_College_6eme, TypeGenreFiliere::College, "6ème"},
        {OCF_Pre_College_Segpa, TypeGenreFiliere::College, "Total des SEGPA"},
        {OCF_Pre_Lycee_2ndDetermination, TypeGenreFiliere::Lycee,
         "Seconde générale et technologique"},
        {OCF_Pre_Lycee_AutresTerTechno, TypeGenreFiliere::Lycee,
         "Autres terminales technologiques"},
        {OCF_Pre_Pro_CAP1Production, TypeGenreFiliere::Professionnel,
         "1ère année de CAP (en 2 ans) production"},
        {OCF_Pre_Pro_AutresPro, TypeGenreFiliere::Professionnel,
         "Autres niveaux de second cycle professionnel"},
        {OCF_Pre_Lycee_1ereSTMG, TypeGenreFiliere::Lycee, "1ère STMG"},
        {OCF_Pre_Lycee_TermSTHR, TypeGenreFiliere::Lycee, "Terminale STHR"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.libelle);
        const uint32_t n = t.NumeroFiliereDOrigine(c.origine);
        ASSERT_NE(n, 0u);
        const TypeFiliere &r = *t.GetArticleExistant(n);
        EXPECT_EQ(r.Genre, c.genre);
        EXPECT_EQ(r.LibelleCourt, QString::fromUtf8(c.libelle));
        EXPECT_EQ(r.LibelleLong, QString());
    }
    b.Base->TraiterArticlesInitiaux(TXiFiliere::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 46);
}

// An Italian base below 25.0.1.9 loses its predefined streams once read and keeps the user's;
// from 25.0.1.9 it keeps them; neither gets the predefined streams; the register is rebuilt.
TEST(NetFiliere, BasesItaliennes) {
    for (const auto &[version, detruites] :
         {std::pair{TypeVersion{25, 0, 1, 8}, true}, std::pair{TypeVersion{25, 0, 1, 9}, false}}) {
        SCOPED_TRACE(version.EnChaine().toStdString());
        const TBaseFilieres l(version, ITALIE, TService::Accepte);
        EXPECT_EQ(l.A("C_DestructeurFilieresInitialesPourItalie"), detruites);
        EXPECT_TRUE(l.A("Cvt_MiseAJourSIDI"));
        EXPECT_FALSE(l.A("Cvt_MiseAJourLivretScolaireSelonBO"));
        EXPECT_EQ(
            l.B->Lire(FichierAncien(KTagFiliere,
                                    QList{FiliereAvant26(3, OCF_Pre_Lycee_TerS, "Terminale S"),
                                          FiliereAvant26(4, OCF_Utilisateur, "Liceo classico"),
                                          FiliereAvant26(5, OCF_Pre_College_6eme, "6ème")}))
                .toStdString(),
            "");
        // Reading deletes nothing, whatever the version, and adds no predefined stream. Idents 3
        // and 5 can therefore only disappear through Convertir, and ident 4, the user's, must
        // outlive it.
        EXPECT_EQ(l.B->Base->XiFiliere->NombreArticles(), 3);
        EXPECT_EQ(l.Convertir().toStdString(), "");
        EXPECT_EQ(FiliereDIdent(*l.B, 3) == nullptr, detruites);
        EXPECT_EQ(FiliereDIdent(*l.B, 5) == nullptr, detruites);
        EXPECT_NE(FiliereDIdent(*l.B, 4), nullptr);
        // Below 27.0.2.0 the register is rebuilt even with streams in the base.
        EXPECT_EQ(l.Services->Synchronisations, 1);
    }
}

// Without the services, or when they refuse, the converters say so and the streams stay.
TEST(NetFiliere, ConvertisseursSansService) {
    for (const auto &[service, attendus] :
         {std::pair{TService::Aucun,
                    QStringList{QStringLiteral("Service IServiceFiliere absent"),
                                QStringLiteral("Service IServiceImportSIDI absent")}},
          std::pair{TService::Refuse, QStringList{QStringLiteral("Suppression refusée"),
                                                  QStringLiteral("Synchronisation refusée")}}}) {
        SCOPED_TRACE(attendus.first().toStdString());
        const TBaseFilieres l({25, 0, 1, 8}, ITALIE, service);
        l.B->Lire(FichierAncien(KTagFiliere,
                                QList{FiliereAvant26(3, OCF_Pre_Lycee_TerS, "Terminale S")}));
        const QString erreurs = l.Convertir();
        // Both texts are looked for in the same result: a converter that fails does not keep the
        // next one from running.
        for (const QString &a : attendus) EXPECT_TRUE(erreurs.contains(a)) << erreurs.toStdString();
        EXPECT_NE(FiliereDIdent(*l.B, 3), nullptr);
    }
    // 2017.0.2.3 is just below the bound of 2017.0.2.4, so the report-book converter asks for its
    // service although no row was read.
    const TBaseFilieres f({2017, 0, 2, 3}, FRANCE, TService::Aucun);
    EXPECT_TRUE(f.Convertir().contains(QStringLiteral("Service IServiceLivretScolaire absent")));
}

// The register is rebuilt from 27.0.2.0 only in a base without streams; the report book's
// description is read again below 2017.0.2.4, or when the base has no report-book teaching.
TEST(NetFiliere, Synchronisations) {
    // Neighbouring cases differ in one thing. With a teaching present, 2017.0.2.3 gives 1 and
    // 2017.0.2.4 gives 0, so the version alone decides; at 2017.0.2.4, taking the teaching away
    // brings the count back to 1.
    const struct {
        TypePaysDistribution pays;
        TypeVersion version;
        bool filiere, enseignement;
        int attendues;
    } cas[] = {
        {ITALIE, {27, 0, 2, 0}, true, false, 0},   {ITALIE, {27, 0, 2, 0}, false, false, 1},
        {FRANCE, {2017, 0, 2, 3}, true, true, 1},  {FRANCE, {2017, 0, 2, 4}, true, true, 0},
        {FRANCE, {2017, 0, 2, 4}, true, false, 1},
    };
    for (const auto &c : cas) {
        // The distance from the start of the array is the index of the case, which names it in a
        // failure message.
        SCOPED_TRACE(int(&c - cas));
        const TBaseFilieres l(c.version, c.pays, TService::Accepte);
        TBaseEcoleEssai &e = *l.B->Base;
        if (c.filiere) {
            TypeFiliere f;
            e.XiFiliere->ValeursParDefautDe(f);
            f.LibelleCourt = QStringLiteral("Liceo");
            const uint32_t n = e.XiFiliere->Creer(f);
            // A teaching needs the number of a stream, so this flag has an effect only when
            // filiere is set too.
            if (c.enseignement) {
                TypeEnseignementLivretScolaire t{};
                t.NumeroFiliere = n;
                t.NumeroMetaMatiere = PremiereMetaMatiere(e);
                e.XiEnseignementLivretScolaire->Creer(t);
            }
        }
        EXPECT_EQ(l.Convertir().toStdString(), "");
        // One counter serves both synchronisations: it counts the register for the Italian cases
        // and the report book for the French ones.
        EXPECT_EQ(l.Services->Synchronisations, c.attendues);
    }
}

// An empty text means that each case came out as its flag says. Only PKV_TAV is tried on both
// sides of its bound, absent at 19 and stored at 20.
TEST(NetFiliere, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagFiliere, {{PKV_TAV, {19, 0, 0, 0}, false},
                                            {PKV_TAV, {20, 0, 0, 0}, true},
                                            {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                            {PKV_DORVANE, {1, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
