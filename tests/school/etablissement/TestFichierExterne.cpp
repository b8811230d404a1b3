/*
 * Exercises the table of external files, whose rows hold a kind, a relative path, a size and a
 * digest, while the bytes stay on disk. Three small classes play the configuration, its
 * instantiator and the write controller. The fixture sets up folders under a temporary root and
 * leaves the instantiator unplugged until a test calls Brancher, so both states can be checked.
 * The tests go from keys and folders to pending moves, path changes, content checks, refused
 * paths, the folder scan and cancelled transactions.
 */
#include "school/etablissement/FichierExterne.h"

#include "core/systeme/Path.h"

#include "school/BaseEcoleEssai.h"

#include "core/conteneurs/AssociationCardinalObjet.h"
#include "core/crypto/Hachage.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/services/Resultat.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/FichierExterne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The table accepts rows of kind 9 all the same; it is the configuration that has no entry for it.
constexpr uint32_t GPhotos = 1, GDocuments = 2, GSansDossier = 9;

// Two kinds under one root: photos in "Photos", documents in "Docs"; kind 9 has no folder.
class TConfigurationEssai : public TObjetInterfacable, public IConfigurationFichierExterne {
    TAV_INTERFACES(TConfigurationEssai, TObjetInterfacable, IConfigurationFichierExterne)
public:
    // Both kinds get the same root and differ only by sub-folder, so a file of kind 1 lies under
    // ARacine/Photos.
    explicit TConfigurationEssai(const QString &ARacine)
        : TObjetInterfacable(true), FInfos(Creer<TAssociationCardinalObjet>(true)) {
        for (auto [genre, sous] :
             {std::pair{GPhotos, u"Photos"_s}, std::pair{GDocuments, u"Docs"_s}}) {
            TInfosGenreFichierExterne *infos = Creer<TInfosGenreFichierExterne>().get();
            infos->Genre = genre;
            infos->RepertoireRacinePrincipal = ARacine;
            infos->SousRepertoireGenre = sous;
            FInfos->SetValeur(genre, infos);
        }
    }
    // The cast relies on the constructor, which puts nothing but TInfosGenreFichierExterne objects
    // in the map.
    TInfosGenreFichierExterne *InfosGenre(uint32_t AGenre) override {
        return static_cast<TInfosGenreFichierExterne *>(FInfos->GetValeur(AGenre));
    }
    TAssociationCardinalObjet *ListeInfosGenres() override { return FInfos.get(); }
    // The argument is only kept, so that a test can see that the context reached the new
    // configuration.
    void Initialiser(const TPtr<IInterface> &AArgument) override { Contexte = AArgument; }
    QString RepertoireTransactions() override { return u"_SysTransaction"_s; }

    TPtr<IInterface> Contexte;

private:
    TPtr<TAssociationCardinalObjet> FInfos;
};

// Counts the configurations it makes and keeps the last one, which lets the tests prove when the
// table asks for a new one and which one it uses.
class TInstanciateurEssai : public TObjetInterfacable,
                            public IInstanciateurConfigurationFichierExterne {
    TAV_INTERFACES(TInstanciateurEssai, TObjetInterfacable,
                   IInstanciateurConfigurationFichierExterne)
public:
    explicit TInstanciateurEssai(const QString &ARacine)
        : TObjetInterfacable(true), FRacine(ARacine) {}
    TPtr<IConfigurationFichierExterne> CreerConfiguration() override {
        ++Creations;
        // Holding it in Derniere gives the test a pointer of the concrete type, with access to
        // Contexte, while the table sees only the interface.
        Derniere = Creer<TConfigurationEssai>(FRacine);
        return TPtr<IConfigurationFichierExterne>(Derniere.get());
    }
    int Creations = 0;
    TPtr<TConfigurationEssai> Derniere;

private:
    QString FRacine;
};

// Answers with a flag that a test can flip while the table is already using the controller.
class TControleurEssai : public TObjetInterfacable, public IControleurModificationFichierPhysique {
    TAV_INTERFACES(TControleurEssai, TObjetInterfacable, IControleurModificationFichierPhysique)
public:
    TControleurEssai() : TObjetInterfacable(true) {}
    bool EcritureFichiersPhysiques() override { return Ecriture; }
    bool Ecriture = true;
};

// The code an external-file operation raised, -1 when it raised nothing of the kind.
int CodeLeve(const std::function<void()> &AOperation, QString *AMessage = nullptr) {
    // Only EResultat is caught; any other exception goes through and fails the test. The message
    // is copied before the kind of result is known, so it is filled even when the answer is -1.
    try {
        AOperation();
    } catch (const EResultat &e) {
        const TPtr<IResultatFichierExterne> r = Interroger<IResultatFichierExterne>(e.Resultat());
        if (AMessage) *AMessage = e.Message();
        return r ? int(r->GetCode()) : -1;
    }
    return -1;
}

// Gives the digest in the text form that the rows store.
QString Empreinte(const QByteArray &AOctets) { return MD5EnTexte(HacherMD5(AOctets)); }

// The table of the shared base, its files under a temporary root, the instantiator and controller
// the application would plug in.
class TFichiersExternesEssai : public testing::Test {
protected:
    // The root is a "base" folder inside the temporary directory and not the directory itself, so
    // a path that climbs out of the root by one level still ends in a place the tests own.
    void SetUp() override {
        ASSERT_TRUE(FRacine.isValid());
        Racine = QDir(FRacine.path()).filePath(u"base"_s);
        ASSERT_TRUE(QDir().mkpath(Racine + u"/Photos"_s));
        ASSERT_TRUE(QDir().mkpath(Racine + u"/Docs"_s));
        Instanciateur = Creer<TInstanciateurEssai>(Racine);
    }

    // Called by the test and not by SetUp, because some checks need the table without any
    // configuration.
    void Brancher() {
        F.SetInstanciateurConfiguration(
            TPtr<IInstanciateurConfigurationFichierExterne>(Instanciateur.get()));
    }
    // A row with the size and digest of AContenu.
    uint32_t Fichier(uint32_t AGenre, const QString &AChemin, const QByteArray &AContenu = {}) {
        // Only the row is made, nothing is written to disk. Without content the row gets size 0
        // and an empty digest.
        return F.Creer(TypeFichierExterne{0, AGenre, AChemin, AContenu.size(),
                                          AContenu.isEmpty() ? QString() : Empreinte(AContenu)});
    }
    // Writes the file at ARelatif ("/" separated) under the root.
    void Ecrire(const QString &ARelatif, const QByteArray &AContenu) {
        // An ASSERT here ends only this helper, not the calling test, though the test is still
        // marked as failed. The file is flushed and closed when f goes out of scope.
        const QString chemin = QDir(Racine).filePath(ARelatif);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }

    // Declared first and so destroyed last: the temporary directory disappears after the base that
    // refers to paths in it.
    QTemporaryDir FRacine;
    QString Racine;
    TPtr<TInstanciateurEssai> Instanciateur;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiFichierExterne &F = *Base->XiFichierExterne;
};

} // namespace

// The key is the kind and the path: one path in two kinds, never twice in one.
TEST_F(TFichiersExternesEssai, CleGenreEtChemin) {
    // Paths are stored with "\" between folders, written "\\" in the source; the physical paths
    // checked later use "/".
    const uint32_t photo = Fichier(GPhotos, u"2026\\eleve.jpg"_s);
    const uint32_t doc = Fichier(GDocuments, u"2026\\eleve.jpg"_s);
    const uint32_t a = Fichier(GPhotos, u"a.jpg"_s);
    EXPECT_NE(photo, doc);
    EXPECT_THROW(Fichier(GPhotos, u"2026\\eleve.jpg"_s), EExceptionCreationImpossible);
    EXPECT_EQ(F.FichierDeChemin(GPhotos, u"2026\\eleve.jpg"_s), photo);
    EXPECT_EQ(F.FichierDeChemin(GDocuments, u"2026\\eleve.jpg"_s), doc);
    EXPECT_EQ(F.FichierDeChemin(GSansDossier, u"2026\\eleve.jpg"_s), 0u);
    EXPECT_TRUE(F.ExisteFichier(GPhotos, u"a.jpg"_s));
    // Starting from 99 shows that a failed search resets the number to 0 instead of leaving it
    // untouched.
    uint32_t trouve = 99;
    EXPECT_FALSE(F.TrouverFichier(GPhotos, u"b.jpg"_s, trouve));
    EXPECT_EQ(trouve, 0u);
    EXPECT_TRUE(F.TrouverFichier(GPhotos, u"a.jpg"_s, trouve));
    EXPECT_EQ(trouve, a);
    EXPECT_EQ(F.GetGenre(doc), GDocuments);
    // The file name is what follows the last "\", or the whole path when there is none.
    EXPECT_EQ(F.GetNomFichier(photo), u"eleve.jpg"_s);
    EXPECT_EQ(F.GetNomFichier(a), u"a.jpg"_s);
    EXPECT_EQ(F.FichiersDuGenre(GPhotos), (TCardinalDynArray{photo, a}));
    EXPECT_EQ(F.CheminsDuGenre(GPhotos), (QStringList{u"2026\\eleve.jpg"_s, u"a.jpg"_s}));
    EXPECT_TRUE(F.FichiersDuGenre(GSansDossier).isEmpty());
    // An absent file: the neutral values.
    EXPECT_EQ(F.GetGenre(999), 0u);
    EXPECT_EQ(F.GetNomFichier(999), QString());
    EXPECT_EQ(F.CheminPhysique(999), QString());
    EXPECT_EQ(F.CheminRelatifComplet(999, true), QString());
    EXPECT_FALSE(F.FichierPhysiqueExiste(999));
    EXPECT_FALSE(F.FichierPhysiqueValide(999));
}

// The folders come from the configuration, made once on first need and again on demand.
TEST_F(TFichiersExternesEssai, ConfigurationEtControleur) {
    const uint32_t photo = Fichier(GPhotos, u"2026\\eleve.jpg"_s);
    // Without a configuration: empty folders, the bare relative path.
    EXPECT_FALSE(F.GetConfiguration());
    EXPECT_EQ(F.RepertoireDuGenre(GPhotos), QString());
    // The separators are converted even without a configuration; only the folder in front is
    // missing.
    EXPECT_EQ(F.CheminPhysique(photo), u"2026/eleve.jpg"_s);
    EXPECT_EQ(F.InfosDesGenres(), nullptr);
    EXPECT_EQ(F.RepertoireTemporaire(), QString());
    // With no controller plugged in, writing physical files is not allowed.
    EXPECT_FALSE(F.ModificationFichierPhysiqueAutorisee());

    Brancher();
    EXPECT_EQ(F.RacineDuGenre(GPhotos), Racine);
    EXPECT_EQ(F.SousRepertoireDuGenre(GDocuments), u"Docs"_s);
    EXPECT_EQ(F.RepertoireDuGenre(GPhotos), Racine + u"/Photos"_s);
    // An unknown kind gives an empty folder, not the bare root.
    EXPECT_EQ(F.RepertoireDuGenre(GSansDossier), QString());
    EXPECT_EQ(F.CheminPhysique(photo), Racine + u"/Photos/2026/eleve.jpg"_s);
    // The overload that takes a record works from its kind and path, so number 0 and no stored row
    // are enough.
    EXPECT_EQ(F.CheminPhysique(TypeFichierExterne{0, GDocuments, u"x\\y.pdf"_s, 0, {}}),
              Racine + u"/Docs/x/y.pdf"_s);
    // The flag changes more than the prefix: without it the path comes back as stored, with "\";
    // with it the sub-folder is added and "/" is used.
    EXPECT_EQ(F.CheminRelatifComplet(photo, false), u"2026\\eleve.jpg"_s);
    EXPECT_EQ(F.CheminRelatifComplet(photo, true), u"Photos/2026/eleve.jpg"_s);
    EXPECT_EQ(F.InfosDesGenres()->Count(), 2);
    EXPECT_EQ(F.RepertoireTemporaire(), u"_SysTransaction"_s);
    // All the folder questions above were answered by a single configuration.
    EXPECT_EQ(Instanciateur->Creations, 1);

    const TPtr<TControleurEssai> controleur = Creer<TControleurEssai>();
    F.SetControleurModificationFichierPhysique(
        TPtr<IControleurModificationFichierPhysique>(controleur.get()));
    EXPECT_TRUE(F.ModificationFichierPhysiqueAutorisee());
    // The table asks the controller at each call and does not remember the earlier answer.
    controleur->Ecriture = false;
    EXPECT_FALSE(F.ModificationFichierPhysiqueAutorisee());

    // The context can be any object with an interface; a second controller serves here only
    // because it is at hand.
    const TPtr<TControleurEssai> contexte = Creer<TControleurEssai>();
    F.ReinitialiserConfiguration(TPtr<IInterface>(contexte->CommeInterface()));
    // The new configuration is made during the call, before any folder is asked for again.
    EXPECT_EQ(Instanciateur->Creations, 2);
    // The last configuration is converted to the interface first, so that both sides of the
    // comparison are pointers of the same type.
    EXPECT_EQ(F.GetConfiguration().get(),
              static_cast<IConfigurationFichierExterne *>(Instanciateur->Derniere.get()));
    EXPECT_TRUE(Instanciateur->Derniere->Contexte);
    // The answer is in egal, while the returned value is true both times. The stored text is
    // compared as it stands: the same path written with "/" is not identical.
    bool egal = false;
    EXPECT_TRUE(F.CheminRelatifIdentique(photo, u"2026\\eleve.jpg"_s, egal));
    EXPECT_TRUE(egal);
    EXPECT_TRUE(F.CheminRelatifIdentique(photo, u"2026/eleve.jpg"_s, egal));
    EXPECT_FALSE(egal);
    // The result is the same whether or not the folder ends with "/", and a file outside the
    // folder gives an empty path.
    EXPECT_EQ(
        TXiFichierExterne::CheminRelatifDe(Racine + u"/Photos/a/b.jpg"_s, Racine + u"/Photos"_s),
        u"a/b.jpg"_s);
    EXPECT_EQ(
        TXiFichierExterne::CheminRelatifDe(Racine + u"/Photos/a/b.jpg"_s, Racine + u"/Photos/"_s),
        u"a/b.jpg"_s);
    EXPECT_EQ(TXiFichierExterne::CheminRelatifDe(u"/ailleurs/b.jpg"_s, Racine), QString());
}

// A pending move keeps the old place (never the new name), the first
// record stays, and the extraction hands it over.
TEST_F(TFichiersExternesEssai, DeplacementsEnAttente) {
    Brancher();
    const uint32_t photo = Fichier(GPhotos, u"ancien.jpg"_s);
    // The three texts are the old relative path, the full folder of the kind and its sub-folder.
    const TypeInfosModifEmplacementFichierPhysique ancien{u"ancien.jpg"_s, Racine + u"/Photos"_s,
                                                          u"Photos"_s};
    EXPECT_FALSE(F.ModificationsEmplacementEnAttente());
    F.EnregistrerModificationEmplacement(photo, ancien);
    // This second record names another place and must have no effect; the paths checked below
    // still lead to "ancien.jpg".
    F.EnregistrerModificationEmplacement(photo,
                                         {u"autre.jpg"_s, Racine + u"/Ailleurs"_s, u"Ailleurs"_s});
    TypeFichierExterne nouveau = *F.Get(photo);
    nouveau.Genre = GDocuments;
    nouveau.CheminRelatif_ = u"classe\\nouveau.jpg"_s;
    // The row changes kind and path at once, while the file on disk is still where it was.
    F.Modifier(photo, nouveau);
    EXPECT_TRUE(F.ModificationsEmplacementEnAttente());
    EXPECT_EQ(F.CheminPhysique(photo), Racine + u"/Photos/ancien.jpg"_s);
    // A record equal to the stored row also leads to the old place, so both overloads agree while
    // the move is pending.
    EXPECT_EQ(F.CheminPhysique(nouveau), Racine + u"/Photos/ancien.jpg"_s);
    EXPECT_EQ(F.CheminRelatifComplet(photo, true), u"Photos/ancien.jpg"_s);
    EXPECT_EQ(F.CheminRelatifComplet(photo, false), u"ancien.jpg"_s);

    // Extracting also empties the list. From then on the row's path leads to its new place, so
    // whoever extracts the moves has to carry them out.
    const auto extraites = F.ExtraireModificationsEmplacement();
    ASSERT_EQ(extraites.size(), 1u);
    EXPECT_EQ(extraites[0].first, photo);
    EXPECT_EQ(extraites[0].second.AncienCheminRelatif, u"ancien.jpg"_s);
    EXPECT_FALSE(F.ModificationsEmplacementEnAttente());
    EXPECT_EQ(F.CheminPhysique(photo), Racine + u"/Docs/classe/nouveau.jpg"_s);
    EXPECT_TRUE(F.ExtraireModificationsEmplacement().empty());
    // A record of the row answers from its own kind and path.
    TypeFichierExterne projet = nouveau;
    projet.CheminRelatif_ = u"projet.jpg"_s;
    EXPECT_EQ(F.CheminPhysique(projet), Racine + u"/Docs/projet.jpg"_s);

    // A deleted row's number, reused by another file, does not lead to the old place.
    F.EnregistrerModificationEmplacement(photo, ancien);
    // Deleting the row must drop its pending move as well; otherwise the next file given this
    // number would be looked for in the wrong place.
    F.Supprimer(TCardinalDynArray{photo});
    const uint32_t autre = Fichier(GPhotos, u"autre.jpg"_s);
    // The check below only means something if the number really is reused, so the test stops here
    // when it is not.
    ASSERT_EQ(autre, photo);
    EXPECT_EQ(F.CheminPhysique(autre), Racine + u"/Photos/autre.jpg"_s);
    EXPECT_TRUE(F.ExtraireModificationsEmplacement().empty());
    // Nothing is recorded for an absent file; Vider drops what is recorded.
    F.EnregistrerModificationEmplacement(999, ancien);
    EXPECT_FALSE(F.ModificationsEmplacementEnAttente());
    F.EnregistrerModificationEmplacement(autre, ancien);
    // Autre has a pending move at this moment, so an empty list afterwards is the effect of Vider.
    F.Vider();
    EXPECT_FALSE(F.ModificationsEmplacementEnAttente());
}

// A new relative path: "_" before the name while another row of the kind holds it (the row's
// own path is none), the old place noted once; a path leading outside the kind's folder is
// refused and the row kept.
TEST_F(TFichiersExternesEssai, ModifierCheminRelatif) {
    Brancher();
    const uint32_t pris = Fichier(GDocuments, u"prof\\1\\cours.pdf"_s);
    const uint32_t doc = Fichier(GDocuments, u"ancien.pdf"_s);
    // The same name in another kind, which must not count when a free name is sought among the
    // documents.
    Fichier(GPhotos, u"prof\\1\\_cours.pdf"_s);
    // "cours.pdf" is taken by the first document, so "_" is added. "_cours.pdf" is taken only
    // among the photos, so the search stops there and does not go on to "__cours.pdf".
    F.ModifierCheminRelatif(doc, u"prof\\1\\cours.pdf"_s, true);
    EXPECT_EQ(F.Get(doc)->CheminRelatif_, u"prof\\1\\_cours.pdf"_s);
    // The row already holds this path; were it counted as taken, each repeated call would add one
    // more "_".
    F.ModifierCheminRelatif(doc, u"prof\\1\\_cours.pdf"_s, true);
    EXPECT_EQ(F.Get(doc)->CheminRelatif_, u"prof\\1\\_cours.pdf"_s);
    const auto extraites = F.ExtraireModificationsEmplacement();
    // Two calls leave one move, and it starts from "ancien.pdf", where the file really lies.
    ASSERT_EQ(extraites.size(), 1u);
    EXPECT_EQ(extraites[0].second.AncienCheminRelatif, u"ancien.pdf"_s);

    // The three forms are a climb with "\", a climb with "/" that first enters a folder, and an
    // absolute path.
    for (const QString &refuse : {u"..\\hors.pdf"_s, u"prof/../../hors.pdf"_s, u"/etc/passwd"_s})
        EXPECT_THROW(F.ModifierCheminRelatif(doc, refuse, true), EArgumentException)
            << refuse.toStdString();
    // Without the flag a path another row holds is refused by the kind's unique paths.
    EXPECT_ANY_THROW(F.ModifierCheminRelatif(doc, u"prof\\1\\cours.pdf"_s, false));
    EXPECT_EQ(F.Get(doc)->CheminRelatif_, u"prof\\1\\_cours.pdf"_s);
    EXPECT_EQ(F.Get(pris)->CheminRelatif_, u"prof\\1\\cours.pdf"_s);
    // The refused calls must not leave a pending move behind, or the row would answer with an old
    // place for a move that never took place.
    EXPECT_FALSE(F.ModificationsEmplacementEnAttente());
    EXPECT_ANY_THROW(F.ModifierCheminRelatif(999, u"x.pdf"_s, true));
}

// A new content counts only when it differs and is fully described.
TEST_F(TFichiersExternesEssai, ContenuModifie) {
    const uint32_t photo = Fichier(GPhotos, u"a.jpg"_s, "abc");
    const QString empreinte = Empreinte("abc");
    // Size and digest are compared separately: size 4 with the same digest is a change, and so is
    // size 3 with another digest. Letter case in the digest is ignored. A size of 0 or an empty
    // digest means the new content is not fully described, and then nothing counts as changed.
    const struct {
        int64_t taille;
        QString checksum;
        bool modifie;
    } cas[] = {
        {3, empreinte, false},       {3, empreinte.toLower(), false}, {4, empreinte, true},
        {3, Empreinte("abd"), true}, {0, Empreinte("abd"), false},    {4, QString(), false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.taille);
        EXPECT_EQ(F.ContenuModifie(photo, TypeFichierExterne{0, GPhotos, {}, c.taille, c.checksum}),
                  c.modifie);
    }
    // A missing row counts as changed even with an empty description, unlike an existing one.
    EXPECT_TRUE(F.ContenuModifie(999, TypeFichierExterne{0, GPhotos, {}, 0, {}}));
}

// The content check and the load, with their codes.
TEST_F(TFichiersExternesEssai, ContenuEtChargement) {
    Brancher();
    const QByteArray contenu("contenu de la photo");
    Ecrire(u"Photos/2026/a.jpg"_s, contenu);
    const uint32_t bon = Fichier(GPhotos, u"2026\\a.jpg"_s, contenu);
    // The same content under a lower-case digest, to show that the checks on physical files ignore
    // case as well.
    const uint32_t minuscules = F.Creer(TypeFichierExterne{
        0, GDocuments, u"a.jpg"_s, contenu.size(), Empreinte(contenu).toLower()});
    Ecrire(u"Docs/a.jpg"_s, contenu);
    // The row describes "autre chose" and the disk holds "autre chosf": both are 11 bytes long, so
    // only the digest can tell them apart.
    const uint32_t altere = Fichier(GPhotos, u"altere.jpg"_s, "autre chose");
    Ecrire(u"Photos/altere.jpg"_s, "autre chosf");
    const uint32_t manquant = Fichier(GPhotos, u"manquant.jpg"_s, contenu);

    TBytesStream flux(contenu);
    // Starting in the middle of the stream shows that the check reads all of it and then puts the
    // position back at 5.
    flux.SetPosition(5);
    EXPECT_TRUE(TXiFichierExterne::ContenuConforme(flux, *F.Get(bon)));
    EXPECT_TRUE(TXiFichierExterne::ContenuConforme(flux, *F.Get(minuscules)));
    EXPECT_EQ(flux.GetPosition(), 5);
    EXPECT_FALSE(TXiFichierExterne::ContenuConforme(flux, *F.Get(altere)));

    EXPECT_TRUE(F.FichierPhysiqueExiste(bon));
    // Existence says nothing about the content: the altered file exists but is not valid.
    EXPECT_TRUE(F.FichierPhysiqueExiste(altere));
    EXPECT_FALSE(F.FichierPhysiqueExiste(manquant));
    EXPECT_TRUE(F.FichierPhysiqueValide(bon));
    EXPECT_TRUE(F.FichierPhysiqueValide(minuscules));
    EXPECT_FALSE(F.FichierPhysiqueValide(altere));
    EXPECT_FALSE(F.FichierPhysiqueValide(manquant));
    // The returned value tells whether the check could be made and valide holds its outcome. It
    // starts at true so that the false has to come from the call.
    bool valide = true;
    EXPECT_TRUE(F.VerifierFichierPhysique(altere, valide));
    EXPECT_FALSE(valide);
    EXPECT_TRUE(F.VerifierFichierPhysique(bon, valide));
    EXPECT_TRUE(valide);

    std::unique_ptr<TFluxSerialisable> charge;
    F.ChargerFichier(bon, charge);
    ASSERT_TRUE(charge);
    // The loaded stream is handed over rewound, ready to be read from its first byte.
    EXPECT_EQ(charge->GetPosition(), 0);
    EXPECT_EQ(charge->Octets(), contenu);

    QString message;
    // Each failure has its own code: 6 for a missing row, 5 for a file missing from the disk and 4
    // for content that does not match the row.
    EXPECT_EQ(CodeLeve([&] { F.ChargerFichier(999, charge); }, &message), 6);
    EXPECT_EQ(message, u"L'article n'existe pas dans la base"_s);
    EXPECT_FALSE(charge);
    // Loaded again so that charge is filled before the next failure, which must clear it and not
    // leave the previous file's content.
    F.ChargerFichier(bon, charge);
    EXPECT_EQ(CodeLeve([&] { F.ChargerFichier(manquant, charge); }), 5);
    EXPECT_FALSE(charge);
    EXPECT_EQ(CodeLeve([&] { F.ChargerFichier(altere, charge); }), 4);
    EXPECT_FALSE(charge);
}

// A stored path that would leave the kind's folder is kept as stored and never followed.
TEST_F(TFichiersExternesEssai, CheminsHorsDuDossier) {
    Brancher();
    // What "..\..\x" would reach from the photos' folder.
    QFile cible(QDir(FRacine.path()).filePath(u"x"_s));
    ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
    // The same bytes as the rows created below, so a path followed to this file would pass the
    // content check; the refusals must therefore come from the path itself.
    cible.write("secret");
    cible.close();
    for (const QString &chemin :
         {u"..\\..\\x"_s, u"../x"_s, u"a\\..\\..\\..\\x"_s, u"/etc/passwd"_s}) {
        SCOPED_TRACE(chemin.toStdString());
        // Creer accepts such a path, unlike ModifierCheminRelatif, so every method that turns it
        // into a place on disk has to refuse it.
        const uint32_t f = Fichier(GPhotos, chemin, "secret");
        EXPECT_EQ(F.Get(f)->CheminRelatif_, chemin);
        EXPECT_EQ(F.CheminPhysique(f), QString());
        EXPECT_EQ(F.CheminPhysique(*F.Get(f)), QString());
        // The stored text can still be read as it is; only the joined form is empty.
        EXPECT_EQ(F.CheminRelatifComplet(f, false), chemin);
        EXPECT_EQ(F.CheminRelatifComplet(f, true), QString());
        std::unique_ptr<TFluxSerialisable> charge;
        QString message;
        // Code 1 keeps this case apart from a missing file, which gives 5, and the message quotes
        // the stored path.
        EXPECT_EQ(CodeLeve([&] { F.ChargerFichier(f, charge); }, &message), 1);
        EXPECT_EQ(message, u"Erreur indéterminée (%1)"_s.arg(chemin));
        EXPECT_FALSE(charge);
        // The plain existence test raises here instead of answering false, while the two validity
        // checks below answer false without raising.
        EXPECT_EQ(CodeLeve([&] { F.FichierPhysiqueExiste(f); }), 1);
        EXPECT_FALSE(F.FichierPhysiqueValide(f));
        bool valide = true;
        EXPECT_FALSE(F.VerifierFichierPhysique(f, valide));
        EXPECT_FALSE(valide);
        // The "2" gives a path that no row holds, so the answer comes from the folder rule and not
        // from a duplicate.
        EXPECT_FALSE(F.CheminDisponible(chemin + u"2"_s, GPhotos, true));
        EXPECT_TRUE(F.FichiersAbsentsDuDisque(GPhotos).contains(f));
        // A pending move's old place goes through the same join.
        F.EnregistrerModificationEmplacement(f, {chemin, Racine + u"/Photos"_s, u"Photos"_s});
        EXPECT_EQ(F.CheminPhysique(f), QString());
        // The pending move and the row are removed so that the next path starts from an empty
        // table.
        F.ExtraireModificationsEmplacement();
        F.Supprimer(TCardinalDynArray{f});
    }
    // A path that is fine once its "\" are read as folders.
    const uint32_t sain = Fichier(GPhotos, u"a\\..b\\c"_s);
    EXPECT_EQ(F.CheminPhysique(sain), Racine + u"/Photos/a/..b/c"_s);
}

// The scan of a kind's folder: sub-folders entered, case heeded, directory links not
// entered, nothing scanned for a kind without rows.
TEST_F(TFichiersExternesEssai, FichiersAbsentsDuDisque) {
    EXPECT_TRUE(F.FichiersAbsentsDuDisque(GPhotos).isEmpty());
    Brancher();
    EXPECT_TRUE(F.FichiersAbsentsDuDisque(GPhotos).isEmpty());
    // The kind has no rows, so the answer is known before any folder is needed and no
    // configuration is made.
    EXPECT_EQ(Instanciateur->Creations, 0); // no folder was asked for

    Ecrire(u"Photos/a.jpg"_s, "a");
    Ecrire(u"Photos/2026/b.jpg"_s, "b");
    Ecrire(u"Photos/2026/Casse.jpg"_s, "c");
    Ecrire(u"Docs/d.jpg"_s, "d");
    // A link back to the kind's folder, and one to its parent: a loop the scan must not follow.
    ASSERT_TRUE(QFile::link(Racine + u"/Photos"_s, Racine + u"/Photos/2026/boucle"_s));
    // Followed, this link would lead from Photos to the root and back into Photos without end.
    ASSERT_TRUE(QFile::link(Racine, Racine + u"/Photos/haut"_s));
    const uint32_t a = Fichier(GPhotos, u"a.jpg"_s);
    const uint32_t b = Fichier(GPhotos, u"2026\\b.jpg"_s);
    // The disk holds "Casse.jpg", so this row counts as missing.
    const uint32_t casse = Fichier(GPhotos, u"2026\\casse.jpg"_s);
    const uint32_t absent = Fichier(GPhotos, u"absent.jpg"_s);
    // Opening this path would succeed through the link, but the scan does not enter links and so
    // reports the row.
    const uint32_t parLien = Fichier(GPhotos, u"2026\\boucle\\a.jpg"_s);
    // A file of this name exists, but in the folder of the other kind.
    const uint32_t docAilleurs = Fichier(GPhotos, u"d.jpg"_s);
    const uint32_t d = Fichier(GDocuments, u"d.jpg"_s);
    (void)a, (void)b, (void)d;
    TCardinalDynArray attendus{casse, absent, parLien, docAilleurs};
    // The result comes in ascending order of number, so the expected list is sorted the same way.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(F.FichiersAbsentsDuDisque(GPhotos), attendus);
    EXPECT_TRUE(F.FichiersAbsentsDuDisque(GDocuments).isEmpty());
    // A kind without a folder: nothing scanned, every row missing.
    const uint32_t sansDossier = Fichier(GSansDossier, u"a.jpg"_s);
    EXPECT_EQ(F.FichiersAbsentsDuDisque(GSansDossier), TCardinalDynArray{sansDossier});
}

// A path free in the table may still be taken on disk.
TEST_F(TFichiersExternesEssai, CheminDisponible) {
    Brancher();
    // One name is taken in two different ways: on disk among the documents and by a row among the
    // photos.
    Ecrire(u"Docs/pris.pdf"_s, "x");
    Fichier(GPhotos, u"pris.pdf"_s);
    EXPECT_FALSE(F.CheminDisponible(u"pris.pdf"_s, GPhotos, false));
    EXPECT_TRUE(F.CheminDisponible(u"pris.pdf"_s, GDocuments, false));
    // The last argument adds the look at the disk; without it, as on the line above, only the rows
    // of the kind count.
    EXPECT_FALSE(F.CheminDisponible(u"pris.pdf"_s, GDocuments, true));
    EXPECT_TRUE(F.CheminDisponible(u"libre.pdf"_s, GDocuments, true));
}

// The rows follow the base's transactions; the table references nothing.
TEST_F(TFichiersExternesEssai, Transaction) {
    const uint32_t garde = Fichier(GPhotos, u"garde.jpg"_s);
    // The action creates one row and deletes another before being undone, so both directions are
    // covered.
    FaireEtAnnuler(*Base, [&] {
        Fichier(GPhotos, u"annule.jpg"_s);
        F.Supprimer(TCardinalDynArray{garde});
    });
    EXPECT_FALSE(F.ExisteFichier(GPhotos, u"annule.jpg"_s));
    // The restored row comes back under its old number, so references to it from elsewhere would
    // still hold.
    EXPECT_EQ(F.FichierDeChemin(GPhotos, u"garde.jpg"_s), garde);
}
