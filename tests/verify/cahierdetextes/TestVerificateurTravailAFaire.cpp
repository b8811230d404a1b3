/*
 * Verifies homework records on two points: homework dated outside the school year but present in
 * an entry is deleted, and homework attached to several entries or folders keeps a single
 * relation. Fake services delete from the tables of the test base and log into one shared list,
 * with flags that make chosen deletions raise. The fixture creates the services without
 * registering them; a test calls Installer when corrections are to succeed or be refused. Helpers
 * then build homework, entries and relations, and the tests compare report, calls and remaining
 * rows. A last test compares the declaration of the verifier with the expected one.
 */
#include "verify/cahierdetextes/VerificateurTravailAFaire.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "verify/contrats/ServiceTravailAFaire.h"
#include "verify/contrats/ServicesCahierDeTexteVerifies.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/professeurs/Professeur.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// A relation service on its table, noting its calls in AAppels; *ARefuser makes it raise.
template <class I> class TFauxRelations : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxRelations, TObjetInterfacable, I)
public:
    // The call list and the refusal flag are held by reference, so a flag changed after
    // construction takes effect at the next call. The object that owns them must therefore outlive
    // this one.
    TFauxRelations(TCustomXi &ATable, const QString &ANom, QStringList &AAppels,
                   const bool &ARefuser)
        : TObjetInterfacable(true), FTable(ATable), FNom(ANom), FAppels(AAppels),
          FRefuser(ARefuser) {}
    void Supprimer(uint32_t ARelation) override {
        // The call is noted before the possible refusal, so a refused deletion appears in the list
        // as well.
        FAppels.append(FNom + u" %1"_s.arg(ARelation));
        if (FRefuser) throw Exception(u"relation verrouillée"_s);
        FTable.SupprimerNumeros(TCardinalDynArray{ARelation});
    }

private:
    TCustomXi &FTable;
    QString FNom;
    QStringList &FAppels;
    const bool &FRefuser;
};

// The homework and entry services on their tables, and the two relation services, each call
// noted; RefuserCDT makes the entry relations' deletions raise.
class TFauxServicesTravaux : public TObjetInterfacable,
                             public IServiceTravailAFaire,
                             public IServiceCahierDeTexteVerifie {
    TAV_INTERFACES(TFauxServicesTravaux, TObjetInterfacable, IServiceTravailAFaire,
                   IServiceCahierDeTexteVerifie)
public:
    explicit TFauxServicesTravaux(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    QStringList Appels;
    bool RefuserCDT = false, RefuserTravail = false, RefuserDossier = false;

    // Kept apart from construction so that a test can first run the verifier on a base where the
    // services are absent, then register them and run it again.
    void Installer() {
        // Both relation services receive the same Appels as this class, which puts the calls of
        // all the services in one list in the order they happen.
        FRelationsCDT = Creer<TFauxRelations<IServiceRelationCahierDeTexteElementVerifie>>(
            *FBase.XiRelationCahierDeTexteElement, u"SupprimerRelationCDT"_s, Appels, RefuserCDT);
        FRelationsDossiers =
            Creer<TFauxRelations<IServiceRelationDossierProgressionElementVerifie>>(
                *FBase.XiRelationDossierProgressionElement, u"SupprimerRelationDossier"_s, Appels,
                RefuserDossier);
        // Each service is registered under its own identifier through a cast to that very
        // interface. This object implements two of them, so it is registered twice.
        auto &x = FBase.DictionnaireExtensions();
        x.AjouterExtension(IServiceTravailAFaire::IID,
                           TPtr<IInterface>(static_cast<IServiceTravailAFaire *>(this)));
        x.AjouterExtension(IServiceCahierDeTexteVerifie::IID,
                           TPtr<IInterface>(static_cast<IServiceCahierDeTexteVerifie *>(this)));
        x.AjouterExtension(
            IServiceRelationCahierDeTexteElementVerifie::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationCahierDeTexteElementVerifie *>(FRelationsCDT.get())));
        x.AjouterExtension(
            IServiceRelationDossierProgressionElementVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceRelationDossierProgressionElementVerifie *>(
                FRelationsDossiers.get())));
    }

    // The span overload deletes homework; the array overload further down deletes entries. The log
    // keeps the first number and the files flag, and reading ATravaux[0] requires a span that is
    // not empty.
    void Supprimer(std::span<const uint32_t> ATravaux, bool AFichiers) override {
        Appels.append(u"SupprimerTAF %1 %2"_s.arg(ATravaux[0]).arg(AFichiers));
        if (RefuserTravail) throw Exception(u"travail verrouillé"_s);
        FBase.XiTravailAFaire->SupprimerNumeros(
            TCardinalDynArray(ATravaux.begin(), ATravaux.end()));
    }
    // These three operations do nothing and are not logged: a verifier that called them would
    // change no row and leave no trace in Appels.
    void Modifier(uint32_t, const TypeCahierDeTexte &) override {}
    void RattacherAuCours(uint32_t, uint32_t, bool, bool) override {}
    void DetacherCDTsDuCours(uint32_t, const TypeDomaine &, const TCardinalDynArray &) override {}
    void Supprimer(const TCardinalDynArray &AEntrees, bool AFichiers) override {
        Appels.append(u"SupprimerCDT %1 %2"_s.arg(AEntrees.value(0)).arg(AFichiers));
        FBase.XiCahierDeTexte->SupprimerNumeros(AEntrees);
    }

private:
    TBaseViVur &FBase;
    TPtr<TFauxRelations<IServiceRelationCahierDeTexteElementVerifie>> FRelationsCDT;
    TPtr<TFauxRelations<IServiceRelationDossierProgressionElementVerifie>> FRelationsDossiers;
};

struct VerificateurTravailAFaire : TAnneeScolaireEssai {
    TPtr<TFauxServicesTravaux> Services;
    uint32_t Prof = 0, Dossier1 = 0, Dossier2 = 0;

    void SetUp() override {
        // The parent SetUp comes first, since the lines below already work on Base.
        TAnneeScolaireEssai::SetUp();
        Services = Creer<TFauxServicesTravaux>(*Base);
        // The teacher is needed later by DansDossier, which writes its number in each folder
        // relation.
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        const uint32_t progression =
            Base->XiProgression->Creer(TypeProgression{0,
                                                       u"Algèbre"_s,
                                                       Base->XiNiveau->GetNumeroNiveauPredefini(1),
                                                       Base->XiMatiere->Creer(m),
                                                       {},
                                                       false,
                                                       false});
        // Two folders of the same progression, so that one piece of homework can be attached to
        // folders twice.
        Dossier1 = Base->XiDossierProgression->Creer(
            TypeDossierProgression{0, progression, u"Chapitre 1"_s, 1});
        Dossier2 = Base->XiDossierProgression->Creer(
            TypeDossierProgression{0, progression, u"Chapitre 2"_s, 2});
    }
    // The date alone varies between pieces of homework, as it decides whether the record lies in
    // the school year.
    uint32_t Travail(TDateTime ADate) {
        TypeTravailAFaire t = Base->XiTravailAFaire->Defaut();
        t.Date = ADate;
        t.Libelle = u"Exercices"_s;
        return Base->XiTravailAFaire->Creer(t);
    }
    // A programme element needs a chapter, which in turn needs a subject group and a level, so the
    // chain is created from the far end. The test uses the element to give an entry some content
    // other than homework.
    uint32_t ElementProgramme() {
        TypeMetaMatiere m;
        Base->XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = u"Mathématiques"_s;
        const uint32_t palier = Base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 4, OCPA_Cycle4});
        const uint32_t chapitre = Base->XiChapitreEltPgm->Creer(TypeChapitreEltPgm{
            0, u"Nombres"_s, Base->XiMetaMatiere->Creer(m), palier, GPC_Ministere, 0, false});
        return Base->XiElementProgramme->Creer(
            TypeElementProgramme{0, u"N1"_s, u"N1"_s, chapitre, GPC_Ministere, 0, false});
    }
    uint32_t Entree() { return Base->XiCahierDeTexte->Creer(Base->XiCahierDeTexte->Defaut()); }
    // The relation table holds elements of several kinds; the kind written here is what makes
    // ATravail read as a homework number.
    uint32_t DansEntree(uint32_t AEntree, uint32_t ATravail) {
        return Base->XiRelationCahierDeTexteElement->Creer(
            TypeRelationCahierDeTexteElement{0, AEntree, tGECDT_TravailAFaire, ATravail, 1, 0});
    }
    uint32_t DansDossier(uint32_t ADossier, uint32_t ATravail) {
        return Base->XiRelationDossierProgressionElement->Creer(
            TypeRelationDossierProgressionElement{0, ADossier, tGECDT_TravailAFaire, ATravail, 1,
                                                  false, Prof});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurTravailAFaire>(*Base, Base->XiTravailAFaire, ACorriger);
    }
};

TEST_F(VerificateurTravailAFaire, UnTravailHorsAnneeDansUnCahierEstSupprime) {
    const uint32_t entree = Entree();
    // Falls before the start of the year and sits in an entry, the two conditions that together
    // call for deletion.
    const uint32_t horsAnnee = Travail(J(2021, 8, 30));
    DansEntree(entree, horsAnnee);
    // Outside the year but in no entry; on the year's last day, late in the day.
    const uint32_t horsAnneeSeul = Travail(J(2022, 7, 4));
    // The fraction is part of a day: 0.75 x 24 = 18, so 18:00 on 1 July. A comparison with
    // midnight of the last day would wrongly put this homework outside the year.
    const uint32_t dernierJour = Travail(J(2022, 7, 1) + 0.75);
    DansEntree(entree, dernierJour);

    // Without the service nothing changes.
    const QString sansService = Verifier(true);
    // An absent service must be reported by name and the homework left alone, even though
    // corrections were asked for.
    EXPECT_TRUE(sansService.contains(u"Service IServiceTravailAFaire absent"_s))
        << sansService.toStdString();
    EXPECT_TRUE(Base->XiTravailAFaire->Existe(horsAnnee));

    Services->Installer();
    const QString essai = Verifier(false);
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiTravailAFaire"_s, horsAnnee)
                    .contains(u"Le Travail à faire est hors année scolaire"_s))
        << essai.toStdString();
    // Neither the homework that is outside the year without an entry nor the one on the last day
    // may be reported.
    for (const uint32_t n : {horsAnneeSeul, dernierJour})
        EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiTravailAFaire"_s, n).isEmpty()) << n;

    Services->RefuserTravail = true;
    // When the service raises, the verifier turns the exception into a report line and the record
    // stays.
    EXPECT_TRUE(Verifier(true).contains(u"Travail à faire non supprimé"_s));
    EXPECT_TRUE(Base->XiTravailAFaire->Existe(horsAnnee));
    Services->RefuserTravail = false;

    TPtr<IErreur> resultat;
    // Calling the check directly yields its own text without that of the whole table run, which is
    // why the summary can be expected at the very start.
    TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.startsWith(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    // The final 1 is the files flag, so the deletion asks for the attached files to go too. The
    // refused attempt logged the same text earlier; the Existe check that follows proves this one
    // was carried out.
    EXPECT_EQ(Services->Appels.last(), u"SupprimerTAF %1 1"_s.arg(horsAnnee));
    EXPECT_FALSE(Base->XiTravailAFaire->Existe(horsAnnee));
    EXPECT_TRUE(Base->XiTravailAFaire->Existe(horsAnneeSeul));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// Two entries and a folder: the entry relation of the lowest number stays; the other entry,
// left with nothing, goes with its relation.
TEST_F(VerificateurTravailAFaire, UnTravailPartageNeGardeQueSaPremiereRelation) {
    Services->Installer();
    const uint32_t t = Travail(J(2021, 10, 4));
    const uint32_t e1 = Entree(), e2 = Entree(), e3 = Entree();
    // Numbers follow creation order, so r1 is lower than r2 and is the relation to keep. The
    // folder relation created next gives way to it, entries having priority over folders.
    const uint32_t r1 = DansEntree(e1, t), r2 = DansEntree(e2, t);
    const uint32_t d = DansDossier(Dossier1, t);
    // The third entry keeps a programme element after losing its relation.
    const uint32_t t2 = Travail(J(2021, 10, 5));
    // Created before the relation of the unnamed entry below, r3 is the lowest for this homework
    // and so the one that stays.
    const uint32_t r3 = DansEntree(e3, t2);
    DansEntree(Entree(), t2);
    Base->XiEltPgmTravailleCDT->Creer(TypeEltPgmTravailleCDT{0, e3, ElementProgramme()});
    // Homework of folders only: it keeps the first.
    const uint32_t t3 = Travail(J(2021, 10, 6));
    const uint32_t d1 = DansDossier(Dossier1, t3), d2 = DansDossier(Dossier2, t3);

    const QString essai = Verifier(false);
    // Entries are listed before folders, each with its count and numbers. The numbers are those of
    // the entries and folders themselves, not of the relations: e1 and e2, then Dossier1.
    EXPECT_TRUE(EntreesDeLArticle(essai, u"TXiTravailAFaire"_s, t)
                    .contains(u"Le TAF est relié à 2 CDTs (%1, %2)\r\nLe TAF est relié à 1 "
                              u"Dossiers Progression (%3)"_s.arg(e1)
                                  .arg(e2)
                                  .arg(Dossier1)))
        << essai.toStdString();
    // The line break straight after the heading shows that no line about entries is written when
    // the homework is in none.
    EXPECT_TRUE(
        EntreesDeLArticle(essai, u"TXiTravailAFaire"_s, t3)
            .contains(
                u"> \r\nLe TAF est relié à 2 Dossiers Progression (%1, %2)"_s.arg(Dossier1).arg(
                    Dossier2)))
        << essai.toStdString();

    Verifier(true);
    EXPECT_TRUE(Base->XiRelationCahierDeTexteElement->Existe(r1));
    EXPECT_FALSE(Base->XiRelationCahierDeTexteElement->Existe(r2));
    // Once r2 is deleted, e2 contains nothing and is deleted as well, while e1 keeps its relation
    // and remains.
    EXPECT_FALSE(Base->XiCahierDeTexte->Existe(e2));
    EXPECT_TRUE(Base->XiCahierDeTexte->Existe(e1));
    // This is the homework's sole folder relation, yet it goes because an entry relation was kept.
    // With folders alone, as for t3, d1 stays and d2 goes.
    EXPECT_FALSE(Base->XiRelationDossierProgressionElement->Existe(d));
    EXPECT_TRUE(Base->XiRelationCahierDeTexteElement->Existe(r3));
    EXPECT_TRUE(Base->XiRelationDossierProgressionElement->Existe(d1));
    EXPECT_FALSE(Base->XiRelationDossierProgressionElement->Existe(d2));
    // A second corrective run must find nothing more to report.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurTravailAFaire, UneRelationRefuseeEstSignaleeEtLesAutresTraitees) {
    Services->Installer();
    // The flag affects the deletion of entry relations only, so the folder relation can still be
    // removed.
    Services->RefuserCDT = true;
    const uint32_t t = Travail(J(2021, 10, 4));
    const uint32_t e1 = Entree(), e2 = Entree();
    DansEntree(e1, t);
    const uint32_t r2 = DansEntree(e2, t);
    const uint32_t d = DansDossier(Dossier1, t);
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Relation CahierDeTexte TAF"_s)) << texte.toStdString();
    EXPECT_TRUE(Base->XiRelationCahierDeTexteElement->Existe(r2));
    // The entry still holds its homework after the refusal, so it must not be deleted as an empty
    // one.
    EXPECT_TRUE(Base->XiCahierDeTexte->Existe(e2));
    // The refusal on r2 must not stop the rest of the work on the same homework: its folder
    // relation is deleted all the same.
    EXPECT_FALSE(Base->XiRelationDossierProgressionElement->Existe(d));
}

TEST(DeclarationsVerificateurs, TravailAFaire) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // Expected declaration for the homework table, naming the two checks exercised above. An empty
    // list of differences means that the declared row matches, so adding or renaming a check
    // requires this row to be updated.
    const TDeclarationVerificateur ligne{
        TAV_DECLARATION(TravailAFaire),
        u"TXiTravailAFaire",
        {},
        {u"TVerificateurTravailDansAnneeScolaire"_s, u"TVerificateurTAFPartage"_s}};
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
