/*
 * Tests the checks that the school adds to verifiers shared with other bases: letters, SMS,
 * headers and external files. The fixture's Verifier creates a common verifier, appends these
 * checks and runs them over a table, with or without correction. Helpers build the rows, and
 * pupils are deleted only after the rows that name them exist, which leaves dangling references.
 * Header corrections go through IServiceEntete, replaced here by a fake that logs its calls and
 * can refuse them. The usual sequence is a test run, a correction, then a further run that must
 * find nothing.
 */
#include "verify/communication/VerificationsEcoleCommunes.h"

#include "verify/contrats/ServiceEntete.h"
#include "verify/tables/VerificateursCommunsCP.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/communication/SMSEnvoye.h"
#include "school/communication/SignatureEMail.h"
#include "school/communication/SuiviRoviroz.h"
#include "school/cours/Matiere.h"
#include "school/echanges/FormatImportExport.h"
#include "school/echanges/RapportDImport.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/Signature.h"
#include "school/notation/Devoir.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreType.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Exceptions.h"

#include "verify/VerificationEssai.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The header service as the table would take it; it raises while Refuser holds.
class TFauxServiceEntete : public TObjetInterfacable, public IServiceEntete {
    TAV_INTERFACES(TFauxServiceEntete, TObjetInterfacable, IServiceEntete)
public:
    explicit TFauxServiceEntete(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    // Set by a test after installation to make both operations fail.
    bool Refuser = false;
    // Each call is logged before the refusal, so failed attempts are counted as well.
    QStringList Appels;

    // Returns the concrete class, not the interface, so that a test can set Refuser and read
    // Appels.
    static TPtr<TFauxServiceEntete> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceEntete, TFauxServiceEntete>(ABase);
    }
    // On a refusal the exception leaves ANumeroCree as the caller passed it.
    void Creer(TypeEnteteCP &AEntete, uint32_t &ANumeroCree) override {
        Appels.append(u"Creer "_s + AEntete.Libelle);
        if (Refuser) throw Exception(u"refusé"_s);
        ANumeroCree = FBase.XiEntete->Creer(AEntete);
    }
    void Modifier(uint32_t ANumero, TypeEnteteCP &AEntete) override {
        Appels.append(u"Modifier "_s + AEntete.Libelle);
        if (Refuser) throw Exception(u"refusé"_s);
        FBase.XiEntete->Modifier(ANumero, AEntete);
    }

private:
    // A reference: the base must outlive the service.
    TBaseViVur &FBase;
};

struct VerificationsEcoleCommunes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // The common verifier V of ATable with the school's checks appended, as the base
    // verifier registers it, over every row: the text of its report.
    template <class V> QString Verifier(TCustomXi *ATable, bool ACorriger) {
        const auto v = Creer<V>(Base.get(), ATable, true);
        // A common verifier has no such check when it is created; without this call the run below
        // would have nothing of the school's to report.
        AjouterVerificationsEcoleCommunes(*v);
        // Both modes force the check and differ only by the correction flag. The cast brings the
        // int made by the | operator back to the byte the options take.
        const auto options = Creer<TImplOptionsVerification>(
            uint8_t((ACorriger ? cVerifCorriger : 0) | cVerifForcee));
        TPtr<IErreur> e;
        // Runs the specific checks alone. Reference repair is a separate call,
        // VerifierReferencements, which has its own test.
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    }
    // By default the letter targets no pupil and has no external file, 0 meaning none for both.
    // Callers fill in just the reference they want to check.
    uint32_t Lettre(TypeGenreIndividu ADestinataireGenre, uint32_t ADestinataire,
                    TypeGenreIndividu ACibleGenre = GI_Eleve, uint32_t ACible = 0,
                    uint32_t AFichier = 0) {
        TypeLettreEnvoyeeCP l = Base->XiLettreEnvoyee->Defaut();
        l.GenreDestinataire_ = ADestinataireGenre;
        l.NumeroDestinataire = ADestinataire;
        l.GenreCible_ = ACibleGenre;
        l.NumeroCible = ACible;
        l.NumeroFichierExterne = AFichier;
        return Base->XiLettreEnvoyee->Creer(l);
    }
    uint32_t Entete(const QString &ALibelle) {
        TypeEnteteCP e = Base->XiEntete->Defaut();
        e.Libelle = ALibelle;
        return Base->XiEntete->Creer(e);
    }
    uint32_t Fichier(const QString &AChemin) {
        TypeFichierExterne f = Base->XiFichierExterne->Defaut();
        f.Genre = 1;
        f.CheminRelatif_ = AChemin;
        return Base->XiFichierExterne->Creer(f);
    }
    // Creates a homework whose correction file is AFichier. The service it needs is built on the
    // first call, after its subject, class and teacher since it stores their numbers, and later
    // calls reuse it. The homework rows live in the table XrEverer.
    uint32_t Devoir(uint32_t AFichier) {
        if (Service == 0) {
            TypeMatiere m;
            Base->XiMatiere->ValeursParDefautDe(m);
            m.Libelle = u"Mathématiques"_s;
            m.Code = u"MAT"_s;
            TypeService s;
            Base->XiService->ValeursParDefautDe(s);
            s.GenreService = GS_Matiere;
            s.NumeroMatiere = Base->XiMatiere->Creer(m);
            s.NumeroClasse = Base->CreerClasse(u"3A"_s);
            s.NumeroProfesseur =
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));
            Service = Base->XiService->Creer(s);
        }
        TypeDevoir d;
        Base->XrEverer->ValeursParDefautDe(d);
        d.NumeroService = Service;
        d.NumeroFichierExterneCorrige = AFichier;
        return Base->XrEverer->Creer(d);
    }
    // A pupil deleted as a damaged base loses it, its references left behind.
    uint32_t ElevePerdu() {
        // The pupil still exists when this returns, so a letter or SMS can be stored with its
        // number; PerdreEleves deletes it later.
        const uint32_t e = Base->CreerEleve(u"PERDU"_s);
        Perdus.append(e);
        return e;
    }
    // Call it after the rows naming these pupils are stored and before the verifier runs. The list
    // is then cleared, so the next case does not delete the same numbers again.
    void PerdreEleves() {
        Base->XiEleve->SupprimerNumeros(Perdus);
        Perdus.clear();
    }

    // 0 until Devoir builds the service.
    uint32_t Service = 0;
    // Numbers of the pupils waiting to be deleted by PerdreEleves.
    TCardinalDynArray Perdus;
};

TEST_F(VerificationsEcoleCommunes, LesVerificateursCommunsDeclarentLeursCorrecteurs) {
    struct TCas {
        const char *Nom;
        TPtr<TVerificateurTable> Verificateur;
        int32_t Correcteurs;
    };
    TBaseEcoleEssai &b = *Base;
    // The number is the count of correctors each verifier must keep; 0 means that it declares
    // none, not that the case is skipped.
    const TCas cas[] = {
        {"entêtes", Creer<TVerificateurEnteteCP>(&b, b.XiEntete, true), 0},
        {"fichiers", Creer<TVerificateurFichierExterne>(&b, b.XiFichierExterne, true), 0},
        {"formats", Creer<TVerificateurFormatImportExport>(&b, b.XiFormatImportExport, true), 1},
        {"lettres", Creer<TVerificateurLettreEnvoyeeCP>(&b, b.XiLettreEnvoyee, true), 3},
        {"modèles", Creer<TVerificateurLettreTypeCP>(&b, b.XiLettreType, true), 3},
        {"rapports", Creer<TVerificateurRapportDImport>(&b, b.XiRapportDImport, true), 1},
        {"signatures", Creer<TVerificateurSignatureCP>(&b, b.XiSignature, true), 0},
        {"signatures mél", Creer<TVerificateurSignatureEMailCP>(&b, b.XiSignatureEMail, true), 2},
        {"SMS", Creer<TVerificateurSMSEnvoyeCP>(&b, b.XiSMSEnvoye, true), 1},
        {"suivi courrier", Creer<TVerificateurSuiviRoviroz>(&b, b.XiSuiviRoviroz, true), 1},
    };
    for (const TCas &c : cas) {
        // A field named wrongly would be dropped silently.
        EXPECT_EQ(c.Verificateur->NombreCorrecteurs(), c.Correcteurs) << c.Nom;
        // Both lists are empty here because the school's checks come from
        // AjouterVerificationsEcoleCommunes, which this test does not call.
        EXPECT_TRUE(c.Verificateur->VerificationsArticle().isEmpty()) << c.Nom;
        EXPECT_TRUE(c.Verificateur->VerificationsTable().isEmpty()) << c.Nom;
    }
}

TEST_F(VerificationsEcoleCommunes, UneReferencePerdueDUneLettreEstMiseAZero) {
    const uint32_t fichier = Fichier(u"courrier.pdf"_s);
    // Recipient and target are 0, so the file is the one reference this letter is given, and
    // deleting the file below breaks it.
    const uint32_t lettre = Lettre(GI_Eleve, 0, GI_Eleve, 0, fichier);
    Base->XiFichierExterne->SupprimerNumeros(TCardinalDynArray{fichier});
    // The verifier is used without the school's checks and through VerifierReferencements, because
    // clearing a lost reference is the common verifier's own work.
    const auto v = Creer<TVerificateurLettreEnvoyeeCP>(Base.get(), Base->XiLettreEnvoyee, true);
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
    TPtr<IErreur> e;
    v->VerifierReferencements(e, options.get(), nullptr, nullptr);
    // The letter is kept and its file number set to 0, unlike a lost recipient or target, which
    // costs the whole letter.
    EXPECT_EQ(Base->XiLettreEnvoyee->GetExistant(lettre).NumeroFichierExterne, 0u)
        << TexteErreur(e).toStdString();
}

TEST_F(VerificationsEcoleCommunes, LeDestinataireEtLaCibleDUneLettreExistentDansLeurGenre) {
    const uint32_t eleve = Base->CreerEleve(u"MARTIN"_s);
    struct TCas {
        const char *Nom;
        TypeGenreIndividu GenreDestinataire;
        bool DestinataireNul, DestinatairePerdu, CiblePerdue;
        const char16_t *Erreur; // nullptr: none
    };
    const TCas cas[] = {
        // 0 names nobody, whatever its genre.
        {"destinataire 0", GI_Professeur, true, false, false, nullptr},
        {"élève présent", GI_Eleve, false, false, false, nullptr},
        {"élève perdu", GI_Eleve, false, true, false, u"NumeroDestinataire incorrect"},
        {"cible perdue", GI_Eleve, false, false, true, u"NumeroCible incorrect"},
    };
    for (const TCas &c : cas) {
        // DestinataireNul takes precedence, then DestinatairePerdu; otherwise the recipient is the
        // pupil who stays.
        const uint32_t destinataire = c.DestinataireNul     ? 0
                                      : c.DestinatairePerdu ? ElevePerdu()
                                                            : eleve;
        const uint32_t cible = c.CiblePerdue ? ElevePerdu() : eleve;
        const uint32_t lettre = Lettre(c.GenreDestinataire, destinataire, GI_Eleve, cible);
        // The pupils go once the letter is stored, so that the letter is left with the number of a
        // missing row.
        PerdreEleves();
        // The run without correction comes first, since the correction deletes the letter and
        // would leave nothing to report.
        for (const bool corriger : {false, true}) {
            const QString texte =
                Verifier<TVerificateurLettreEnvoyeeCP>(Base->XiLettreEnvoyee, corriger);
            if (!c.Erreur) {
                EXPECT_TRUE(texte.isEmpty()) << c.Nom << texte.toStdString();
                // A sound letter must also survive the correcting run. It stays in the table for
                // the following cases, which then show that it causes no error there either.
                EXPECT_TRUE(Base->XiLettreEnvoyee->Existe(lettre)) << c.Nom;
                continue;
            }
            EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Erreur)))
                << c.Nom << texte.toStdString();
            // A test alone keeps the letter; the correction deletes it.
            EXPECT_EQ(Base->XiLettreEnvoyee->Existe(lettre), !corriger) << c.Nom;
        }
        EXPECT_TRUE(Verifier<TVerificateurLettreEnvoyeeCP>(Base->XiLettreEnvoyee, true).isEmpty())
            << c.Nom;
    }
}

TEST_F(VerificationsEcoleCommunes, LesGenresDUnSMSSeLisentSurLeurOctetBas) {
    const uint32_t eleve = Base->CreerEleve(u"MARTIN"_s);
    TypeSMSEnvoyeCP s = Base->XiSMSEnvoye->Defaut();
    // The high bytes are not part of the genre.
    s.GenreDestinataire_ = 0x100 | GI_Eleve;
    // This pupil exists. A check that compared the whole genre, high byte included, would not
    // recognise a pupil and could not look the number up correctly.
    s.NumeroDestinataire = eleve;
    s.GenreCible_ = GI_Eleve;
    // The target is really lost, so the report cannot be empty: the missing recipient error then
    // comes from reading the genre properly, not from a check that did not run.
    s.NumeroCible = ElevePerdu();
    const uint32_t sms = Base->XiSMSEnvoye->Creer(s);
    PerdreEleves();
    const QString texte = Verifier<TVerificateurSMSEnvoyeCP>(Base->XiSMSEnvoye, false);
    EXPECT_FALSE(texte.contains(u"NumeroDestinataire incorrect")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"NumeroCible incorrect")) << texte.toStdString();
    // One lost person is enough for the correction to delete the SMS, even with a valid recipient.
    Verifier<TVerificateurSMSEnvoyeCP>(Base->XiSMSEnvoye, true);
    EXPECT_FALSE(Base->XiSMSEnvoye->Existe(sms));
}

TEST_F(VerificationsEcoleCommunes, UneTableDEntetesVideRecoitPrincipalALaCorrectionSeulement) {
    Base->XiEntete->Vider();
    ASSERT_EQ(Base->XiEntete->NombreArticles(), 0);
    // Without the service nothing is created, and the run ends.
    const QString sansService = Verifier<TVerificateurEnteteCP>(Base->XiEntete, true);
    EXPECT_TRUE(sansService.contains(u"Service IServiceEntete absent"))
        << sansService.toStdString();
    // Installed only now, as the run above needs the base without a header service.
    const auto service = TFauxServiceEntete::Installer(*Base);
    const QString test = Verifier<TVerificateurEnteteCP>(Base->XiEntete, false);
    EXPECT_TRUE(test.contains(u"Entete principal inexistant")) << test.toStdString();
    EXPECT_EQ(Base->XiEntete->NombreArticles(), 0);
    // A run without correction must not even call the service, which the empty log shows better
    // than the row count alone.
    EXPECT_TRUE(service->Appels.isEmpty());

    // With the service present, the same correction creates the missing header through it.
    Verifier<TVerificateurEnteteCP>(Base->XiEntete, true);
    ASSERT_EQ(Base->XiEntete->NombreArticles(), 1);
    const uint32_t principal = Base->XiEntete->NumeroEnteteParDefaut();
    // 0 would mean that the table has no default header.
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(Base->XiEntete->GetExistant(principal).Libelle, u"Principal"_s);
    EXPECT_EQ(Base->XiEntete->GetExistant(principal).OrigineCreation, OCE_Pre_Principal);
    // The header just created satisfies the check, so a second correction finds nothing.
    EXPECT_TRUE(Verifier<TVerificateurEnteteCP>(Base->XiEntete, true).isEmpty());
}

TEST_F(VerificationsEcoleCommunes, SansPrincipalLePremierEnteteParLibelleLeDevient) {
    Base->XiEntete->Vider();
    const auto service = TFauxServiceEntete::Installer(*Base);
    // "Lycée" is created first on purpose: by number it would be chosen, by label "Collège" comes
    // before it.
    Entete(u"Lycée"_s);
    const uint32_t premier = Entete(u"Collège"_s);
    Verifier<TVerificateurEnteteCP>(Base->XiEntete, true);
    EXPECT_EQ(Base->XiEntete->NumeroEnteteParDefaut(), premier);
    EXPECT_EQ(Base->XiEntete->GetExistant(premier).OrigineCreation, OCE_Pre_Principal);
    // Still two rows: an existing header was promoted and none was created.
    EXPECT_EQ(Base->XiEntete->NombreArticles(), 2);
    EXPECT_TRUE(Verifier<TVerificateurEnteteCP>(Base->XiEntete, false).isEmpty());
}

TEST_F(VerificationsEcoleCommunes, UnServiceDEntetesQuiRefuseNeRetientPasLaVerification) {
    const auto service = TFauxServiceEntete::Installer(*Base);
    service->Refuser = true;
    // An empty table leads to the creation path; the header added further down leads to the
    // modification path.
    Base->XiEntete->Vider();
    const QString vide = Verifier<TVerificateurEnteteCP>(Base->XiEntete, true);
    EXPECT_TRUE(vide.contains(u"Impossible de créer un entete principal. Pathologique"))
        << vide.toStdString();
    // The table stays empty after each refusal, so the correction is tried again until
    // KMaxCorrectionsArticle. That limit is what ends the run, and each attempt leaves one entry
    // in the log.
    EXPECT_EQ(service->Appels.size(), int(TVerificationArticles::KMaxCorrectionsArticle));
    // Created directly in the table, as the service would refuse it.
    Entete(u"Collège"_s);
    const QString plein = Verifier<TVerificateurEnteteCP>(Base->XiEntete, true);
    EXPECT_TRUE(plein.contains(u"Impossible de modifier un entete \"utilisateur\" en "
                               u"\"principal\""))
        << plein.toStdString();
    // The refused change left the header as it was, so there is still no default one.
    EXPECT_EQ(Base->XiEntete->NumeroEnteteParDefaut(), 0u);
}

TEST_F(VerificationsEcoleCommunes, UnFichierExterneNEstReferenceQuUneFoisSaufParDesDevoirs) {
    // Devoirs and Lettres are how many rows of each kind refer to the file; Supprime tells whether
    // the correction deletes it.
    struct TCas {
        const char *Nom;
        int Devoirs;
        int Lettres;
        const char16_t *Erreur; // nullptr: none
        bool Supprime;
    };
    // Several homeworks may share a file, but a letter needs it for itself: two homeworks pass,
    // while one homework with one letter, or two letters, are too many. A file with no reference
    // is also a fault, and the one the correction can repair, by deletion.
    const TCas cas[] = {
        {"une lettre", 0, 1, nullptr, false},
        {"deux devoirs", 2, 0, nullptr, false},
        {"un devoir et une lettre", 1, 1, u"Fichier externe trop referencé", false},
        {"deux lettres", 0, 2, u"Fichier externe trop referencé", false},
        {"personne", 0, 0, u"Fichier externe non referencé", true},
    };
    // Numbers the paths across the cases, giving f1.pdf to f5.pdf, so that no two files share one.
    int k = 0;
    for (const TCas &c : cas) {
        const uint32_t fichier = Fichier(u"f%1.pdf"_s.arg(++k));
        for (int i = 0; i < c.Devoirs; ++i) Devoir(fichier);
        for (int i = 0; i < c.Lettres; ++i) Lettre(GI_Eleve, 0, GI_Eleve, 0, fichier);
        for (const bool corriger : {false, true}) {
            const QString texte =
                Verifier<TVerificateurFichierExterne>(Base->XiFichierExterne, corriger);
            if (c.Erreur)
                EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Erreur)))
                    << c.Nom << texte.toStdString();
            else
                EXPECT_TRUE(texte.isEmpty()) << c.Nom << texte.toStdString();
            // Expected when a correction is asked for a fault that deletion cannot settle. For
            // "deux lettres" the correcting run says so; for "personne" it does not, since the
            // file is deleted.
            EXPECT_EQ(texte.contains(u"Correction impossible"), corriger && c.Erreur && !c.Supprime)
                << c.Nom << texte.toStdString();
            EXPECT_EQ(Base->XiFichierExterne->Existe(fichier), !(corriger && c.Supprime)) << c.Nom;
        }
        // The next case starts from a table without faults.
        Base->XiLettreEnvoyee->Vider();
        // With letters and homeworks gone no file is referenced any more, so the correction below
        // deletes them all, and the assertion stops the test if one remains.
        Base->XrEverer->Vider();
        Verifier<TVerificateurFichierExterne>(Base->XiFichierExterne, true);
        ASSERT_EQ(Base->XiFichierExterne->NombreArticles(), 0) << c.Nom;
    }
}

} // namespace
