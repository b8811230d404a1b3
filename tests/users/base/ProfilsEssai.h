/*
 * Builds a users base in memory and ties it to a net base and a file object, so that a test can
 * fill it, save it and load it again. The constructor of TProfils does all the wiring, Remplir
 * adds linked rows, and Enregistrer and Charger turn their outcome into a text that is empty on
 * success. TApplicationProfilsEssai supplies the product identity handed to the net base. The
 * usual path is one TProfils that fills and saves, then a second one on the same file name that
 * loads and is inspected through Base.
 */
#pragma once

// A users base with its ".profils" file, as a running product makes it, and the rows of a
// small users base.

#include "core/serialisation/BinaryFormatter.h"
#include "data/fichier/ContexteSerialisation.h"
#include "data/verification/ErreursVerification.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/NetBaseUTI.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include <QString>

class TApplicationProfilsEssai : public TObjetInterfacable, public IInformationApplication {
    TAV_INTERFACES(TApplicationProfilsEssai, TObjetInterfacable, IInformationApplication)
public:
    explicit TApplicationProfilsEssai(TypeProduitOrlek AProduit)
        : TObjetInterfacable(true), FProduit(AProduit) {}
    QList<uint32_t> Version() override { return {2017, 0, 2, 10}; }
    QString LibelleVersion() override { return {}; }
    QString NomDossierProduit() override { return {}; }
    QString NomDossierApplication(uint8_t, TypeNiveauDossierSpecial) override { return {}; }
    TypePaysDistribution PaysDistribution() override { return FRANCE; }
    TypeProduitOrlek Produit() override { return FProduit; }
    TypeGenreApplicationOrlek GenreApplication() override { return GAI_Client; }

private:
    TypeProduitOrlek FProduit;
};

// A users base with its ".profils" file, as the running product AProduit makes it.
struct TProfils {
    TPtr<TBaseXiUTI> Base = Creer<TBaseXiUTI>(0u, false, true);
    TPtr<TNetBaseUTI> Net = Creer<TNetBaseUTI>();
    TPtr<TNetFichierParametresUtilisateurs> Fichier;

    // AAcceptes is a bit mask indexed by product number: passing 1u << PKV_TAV lets another
    // product load a file saved by PKV_TAV, while the default 0 accepts no further product.
    TProfils(const QString &ANom, TypeProduitOrlek AProduit = PKV_TAV, uint16_t AAcceptes = 0) {
        Net->AffecterBaseXi(Base.get());
        Base->AttacherStockage(Interroger<IBaseTrans>(Net->CommeInterface()));
        Net->SetInfosProduit(AProduit, AAcceptes, 0);
        Net->SetInformationApplicationUTI(Creer<TApplicationProfilsEssai>(AProduit));
        Net->SetContexteSerialisation(
            Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), Net.get()));
        Net->SetVersionBase(Net->VersionBaseCourante());
        // The file object is built on Net and then handed back to it, so the two refer to each
        // other until the destructor takes them apart.
        Fichier = Creer<TNetFichierParametresUtilisateurs>(Net.get());
        Net->SetFichierNetBase(Fichier.get());
        Fichier->SetNomFichier(ANom, true);
        // The file takes its contents from the net base's own list, so a saving and a loading
        // TProfils work on the same data in the same order.
        for (const TPtr<TCustomNetDonnee> &d : Net->NetDonnees())
            Fichier->AjouterNetDonnee(d.get());
    }
    // The file goes first, closed and then released, because it was created on Net, which is freed
    // last.
    ~TProfils() {
        Fichier->Fermer();
        Fichier = TPtr<TNetFichierParametresUtilisateurs>();
        Net->Free();
    }
    // A copy would share the same pointers, and its destructor would close and free them a second
    // time.
    TProfils(const TProfils &) = delete;
    TProfils &operator=(const TProfils &) = delete;

    // Creates the file only when it is not open yet, so a second call on the same object saves
    // over the open file. A failed creation skips the write and its error is the one returned.
    QString Enregistrer() {
        TPtr<IErreur> e;
        if (!Fichier->EstOuvert()) Fichier->Creer(e, GOF_LectureEcriture);
        if (!e) Fichier->Ecrire(e, nullptr, false, nullptr);
        return TexteErreur(e);
    }
    // The refusal's message, empty when it loads.
    QString Charger() {
        // A refusal can come back as an error object or as a thrown Exception; both become text,
        // so a test only has to check for an empty string.
        try {
            return TexteErreur(Net->LireBase(Fichier->GetNomFichier()));
        } catch (const Exception &e) {
            return e.Message();
        }
    }
    // The group, the server and the user are created first because the assignment row needs the
    // three numbers their Creer calls return.
    void Remplir() const {
        TypeGroupeUtilisateurs g;
        Base->XiGroupeUtilisateurs->ValeursParDefautDe(g);
        g.Nom = QStringLiteral("Administration");
        g.Autorisations = GA_Admin;
        g.OrigineCreation = OCGU_Admin;
        g.ConnexionAutorisee[GCM_DIRIZIRORAR] = true;
        g.Droits[GCM_TAV] = QByteArray(80, '\x5a');
        const uint32_t groupe = Base->XiGroupeUtilisateurs->Creer(g);
        TypeServeurDonnees s;
        Base->XiServeurDonnees->ValeursParDefautDe(s);
        s.GUID = QStringLiteral("{G}");
        s.NomSysteme = QStringLiteral("MonoServeur");
        s.ParametresPublication.AdressesIPLocale = {QStringLiteral("10.0.0.1"),
                                                    QStringLiteral("10.0.0.2")};
        s.NbJetonsReserves[GJ_Admin] = 2;
        const uint32_t serveur = Base->XiServeurDonnees->Creer(s);
        TypeUtilisateur u;
        Base->XiUtilisateur->ValeursParDefautDe(u);
        u.Nom = QStringLiteral("DURAND");
        // The accented capital lets a test look the login up as "élise" and so check that case is
        // ignored beyond plain ASCII.
        u.LoginUtilisateur = TypeLoginChiffre::Create(QStringLiteral("Élise"));
        u.MotDePasse = TypeMotDePasseChiffre::Create(QStringLiteral("Secret-42"));
        const uint32_t utilisateur = Base->XiUtilisateur->Creer(u);
        Base->XiAffectationUtilisateur->Creer(
            TypeAffectationUtilisateur{0, serveur, groupe, utilisateur, true});
        // Both settings differ from the defaults, a length of 8 with a letter and a digit, so a
        // load that left them out would show.
        Base->ParametresSaisieMotsDePasse->SetTailleMinMotDePasse(12);
        Base->ParametresSaisieMotsDePasse->SetOptionsGenerationMotDePasse(
            {OGMDP_AvecAuMoinsUnCaractereSpecial});
    }
};
