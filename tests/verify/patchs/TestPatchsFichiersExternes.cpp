#include "verify/patchs/FauxServicesPatchs.h"

#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The sent letters' and the external files' services on their tables, each call noted; the
// letters' file-deletion mode starts on.
class TFauxServicesFichiers : public TObjetInterfacable,
                              public IServiceLettreEnvoyeePatch,
                              public IServiceFichierExternePatch {
    TAV_INTERFACES(TFauxServicesFichiers, TObjetInterfacable, IServiceLettreEnvoyeePatch,
                   IServiceFichierExternePatch)
public:
    explicit TFauxServicesFichiers(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool SupprimerFichiers = true, LeverSuppression = false;

    // Hands back the mode in force before the call, which is what the caller needs to restore it
    // later. The noted digit is the new mode, so off then on reads Mode 0, Mode 1.
    bool ChangeModeSuppressionFichierExterne(bool ASupprimer) override {
        Appels << u"Mode %1"_s.arg(ASupprimer);
        return std::exchange(SupprimerFichiers, ASupprimer);
    }
    // The note is taken before the raise, so a refused deletion still appears in Appels, with the
    // file mode in force at that moment. Here the mode is only noted: the letters' rows go and the
    // files' rows are left alone either way.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        Appels << u"SupprimerLettres %1 fichiers %2"_s.arg(ANumeros.size()).arg(SupprimerFichiers);
        if (LeverSuppression) throw EListError(u"lettre verrouillée"_s);
        FBase.XiLettreEnvoyee->SupprimerNumeros(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }
    void SupprimerFichier(uint32_t ANumero, bool AFichierAbsentAccepte) override {
        Appels << u"SupprimerFichier %1 %2"_s.arg(ANumero).arg(AFichierAbsentAccepte);
        FBase.XiFichierExterne->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    // Each interface is registered under its own IID, and the cast picks the inherited interface
    // that goes with it. The constructor does not do this, so a service that is only created
    // receives no calls.
    void Installer() {
        InstallerExtension(FBase, IServiceLettreEnvoyeePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceLettreEnvoyeePatch *>(this)));
        InstallerExtension(FBase, IServiceFichierExternePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceFichierExternePatch *>(this)));
    }

private:
    // Held by reference and not owned: the base has to outlive the calls made through this
    // service.
    TBaseViVur &FBase;
};

struct TFichiersEssai {
    TBasePatchsEssai Essai;
    TBaseViVur &Base = *Essai.Base;
    TPtr<TFauxServicesFichiers> Services = Creer<TFauxServicesFichiers>(Base);

    TFichiersEssai() { Services->Installer(); }
    uint32_t Fichier(uint32_t AGenre, const QString &AChemin) {
        return CreerSansControle(*Base.XiFichierExterne,
                                 TypeFichierExterne{0, AGenre, AChemin, 0, QString()});
    }
    // AFichier is stored as given, with no check that such a file exists, which lets a test link a
    // letter to a missing row. The other fields stay at zero.
    uint32_t Lettre(uint32_t AFichier) {
        TypeLettreEnvoyeeCP l{};
        l.NumeroFichierExterne = AFichier;
        return CreerSansControle(*Base.XiLettreEnvoyee, l);
    }
};

const TypeVersion KLectureFichiers{25, 0, 1, 0};

// CorrigerFichiersDesLettresEnvoyees [89], below 25.0.1.1: a letter linked to a file of
// another kind loses the link and goes, its files' deletion switched off then restored, the
// file kept; a letter of a copy, or of no row, stays.
TEST(PatchsFichiersExternes, LettresDUnAutreGenreDeFichier89) {
    for (const bool leve : {false, true}) {
        TFichiersEssai f;
        f.Services->LeverSuppression = leve;
        const uint32_t autre = f.Fichier(5, u"photo.jpg"_s);
        const uint32_t fausse = f.Lettre(autre);
        const uint32_t copie = f.Lettre(f.Fichier(3, u"lettre.pdf"_s));
        const uint32_t perdue = f.Lettre(9999);

        EXPECT_TRUE(MessagesLecture(f.Base, KLectureFichiers, false).isEmpty()) << leve;
        // Both passes expect the same three calls. In the raising pass, the final Mode 1 shows
        // that the mode is restored after the exception; without it, later deletions would run
        // with the mode still off.
        EXPECT_EQ(f.Services->Appels,
                  (QStringList{u"Mode 0"_s, u"SupprimerLettres 1 fichiers 0"_s, u"Mode 1"_s}))
            << leve;
        EXPECT_EQ(f.Base.XiLettreEnvoyee->Existe(fausse), leve);
        if (leve) {
            // A letter that survives the failed deletion already has link 0, so the link is cut
            // before the deletion is tried and is not put back.
            EXPECT_EQ(f.Base.XiLettreEnvoyee->GetExistant(fausse).NumeroFichierExterne, 0u);
        }
        EXPECT_TRUE(f.Base.XiFichierExterne->Existe(autre));
        EXPECT_NE(f.Base.XiLettreEnvoyee->GetExistant(copie).NumeroFichierExterne, 0u);
        EXPECT_EQ(f.Base.XiLettreEnvoyee->GetExistant(perdue).NumeroFichierExterne, 9999u);
    }
}

// CorrigerFichiersExternes [86], below 25.0.1.1: the files of kind 6 go, a missing physical
// file accepted; other kinds stay; past the window nothing is called.
TEST(PatchsFichiersExternes, FichiersObsoletes86) {
    TFichiersEssai f;
    const uint32_t obsolete = f.Fichier(6, u"ancien.dat"_s), garde = f.Fichier(5, u"photo.jpg"_s);
    MessagesLecture(f.Base, TypeVersion{25, 0, 1, 1}, false);
    EXPECT_TRUE(f.Services->Appels.isEmpty());
    MessagesLecture(f.Base, KLectureFichiers, false);
    // The final 1 is AFichierAbsentAccepte set to true. Comparing the whole list also shows that
    // the kind 5 file gets no call.
    EXPECT_EQ(f.Services->Appels, QStringList{u"SupprimerFichier %1 1"_s.arg(obsolete)});
    EXPECT_TRUE(f.Base.XiFichierExterne->Existe(garde));
}

// The attached documents' owner service, writing into the base; the document of Leve raises.
class TFauxServiceDocuments : public TObjetInterfacable, public IServiceDocJointEtablissementPatch {
    TAV_INTERFACES(TFauxServiceDocuments, TObjetInterfacable, IServiceDocJointEtablissementPatch)
public:
    explicit TFauxServiceDocuments(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    uint32_t Leve = 0;
    void ModifierProprietaire(uint32_t ADocument, TypeGenreIndividuAuteur AGenre,
                              uint32_t AProprietaire) override {
        // Noted first, then raised before the row is read or written: a failing document shows in
        // Appels and keeps its former owner.
        Appels << u"%1 %2 %3"_s.arg(ADocument).arg(int(AGenre)).arg(AProprietaire);
        if (ADocument == Leve) throw EListError(u"panne"_s);
        TypeDocJointEtablissement d = FBase.XiDocJointEtablissement->GetExistant(ADocument);
        d.GenreProprietaire = AGenre;
        d.NumeroProprietaire = AProprietaire;
        FBase.XiDocJointEtablissement->Modifier(ADocument, d);
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceDocJointEtablissementPatch::IID,
            TPtr<IInterface>(static_cast<IServiceDocJointEtablissementPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// CorrigerNomsFichiersDocJointEtablissement [106], below 27: the documents of a news item
// and of an event take their author as owner, a failure dropped; each file document is then
// stored under its owner's folder by its published label; a link keeps its path, and a label
// that would lead outside the folder is reported with the file left as it was.
TEST(PatchsFichiersExternes, NomsDesDocumentsDeLEtablissement106) {
    TFichiersEssai f;
    TBaseViVur &base = f.Base;
    const auto service = Creer<TFauxServiceDocuments>(base);
    service->Installer();
    const uint32_t prof =
        base.XiProfesseur->Creer(f.Essai.Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    const auto document = [&](TypeNatureLienExterne ANature, const QString &ALibelle,
                              uint32_t AFichier) {
        TypeDocJointEtablissement r{};
        r.LienExterne.NatureDocument = ANature;
        r.LienExterne.LibellePublie = ALibelle;
        r.LienExterne.NumeroFichierExterne = AFichier;
        r.GenreProprietaire = GIA_Administratif;
        return CreerSansControle(*base.XiDocJointEtablissement, r);
    };
    const uint32_t fCours = f.Fichier(7, u"ancien1.pdf"_s), fLien = f.Fichier(7, u"lien.pdf"_s);
    const uint32_t fHors = f.Fichier(7, u"ancien2.pdf"_s), fEvt = f.Fichier(7, u"ancien3.pdf"_s);
    const uint32_t cours = document(DJ_Fichier, u"cours.pdf"_s, fCours);
    // The link also carries an external file, so its unchanged path shows that the patch goes by
    // the document's nature and not by the presence of a file.
    document(DJ_URL, u"site"_s, fLien);
    const uint32_t hors = document(DJ_Fichier, u"..\\..\\hors.pdf"_s, fHors);
    const uint32_t deEvenement = document(DJ_Fichier, u"sortie.pdf"_s, fEvt);

    TypeInternetActualite actualite{};
    actualite.GenreIndividu = GIA_Professeur;
    actualite.NumeroIndividu = prof;
    const uint32_t a = CreerSansControle(*base.XiInternetActualite, actualite);
    TypeInternetActualiteContenu contenu{};
    contenu.NumeroActualite = a;
    const uint32_t c = CreerSansControle(*base.XiInternetActualiteContenu, contenu);
    // A news document is two steps away from its author: the relation names a content, the content
    // names the news item, and the item holds the individual. The event's relation further down
    // names the event directly.
    for (const uint32_t d : {cours, hors}) {
        TypeInternetRelationActualiteDocJointEtablissement r{};
        r.NumeroDocJointEtablissement = d;
        r.NumeroInternetActualiteContenu = c;
        CreerSansControle(*base.XiInternetRelationActualiteDocJointEtablissement, r);
    }
    TypeInternetEvenement evenement{};
    evenement.GenreIndividu = GIA_Professeur;
    evenement.NumeroIndividu = prof;
    const uint32_t e = CreerSansControle(*base.XiInternetEvenement, evenement);
    TypeInternetRelationEvenementDocJointEtablissement re{};
    re.NumeroDocJointEtablissement = deEvenement;
    re.NumeroInternetEvenement = e;
    CreerSansControle(*base.XiInternetRelationEvenementDocJointEtablissement, re);
    service->Leve = deEvenement;

    MessagesLecture(base, TypeVersion{27, 0, 0, 0}, false);
    EXPECT_TRUE(service->Appels.isEmpty());
    const QStringList messages = MessagesLecture(base, TypeVersion{26, 0, 1, 9}, false);
    // Only the refused label is reported; the service's failure on the event's document adds no
    // line of this family.
    EXPECT_EQ(
        messages.filter(u"docJointEtab"_s),
        QStringList{
            u"Patch docJointEtab : Echec modification nom fichier externe numero %1"_s.arg(fHors)})
        << messages.join(u'\n').toStdString();
    const QString proprietaire = u"%1 %2"_s.arg(int(GIA_Professeur)).arg(prof);
    // News documents come before the event's, and the event's call is listed although it raised.
    // The link has no relation to a news item or an event, so no call names it.
    EXPECT_EQ(service->Appels,
              (QStringList{u"%1 "_s.arg(cours) + proprietaire, u"%1 "_s.arg(hors) + proprietaire,
                           u"%1 "_s.arg(deEvenement) + proprietaire}));
    const TXiFichierExterne &fichiers = *base.XiFichierExterne;
    // Asked after the reading, once the document has its new owner. An empty folder would reduce
    // the expected path to the label alone, hence the assertion.
    const QString dossier = base.XiDocJointEtablissement->DossierDeDocument(cours);
    ASSERT_FALSE(dossier.isEmpty());
    EXPECT_EQ(fichiers.GetExistant(fCours).CheminRelatif_, dossier + u"cours.pdf"_s);
    EXPECT_EQ(fichiers.GetExistant(fLien).CheminRelatif_, u"lien.pdf"_s);
    // The owner change went through for this document; only the renaming of its file was refused.
    EXPECT_EQ(fichiers.GetExistant(fHors).CheminRelatif_, u"ancien2.pdf"_s);
    // The event's document kept its owner, whose folder is none: its label alone.
    EXPECT_EQ(fichiers.GetExistant(fEvt).CheminRelatif_,
              base.XiDocJointEtablissement->DossierDeDocument(deEvenement) + u"sortie.pdf"_s);
}

} // namespace
