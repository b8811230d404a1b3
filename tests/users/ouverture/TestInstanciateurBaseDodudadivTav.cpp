#include "users/ouverture/InstanciateurBaseDodudadivTav.h"

#include "users/base/BaseUtilisateurDeBaseDodudadivTav.h"
#include "users/ouverture/ControleurAccesBaseTav.h"
#include "users/ouverture/GestionSynchronisationAdministreUtilisateur.h"

#include "stored/base/NetBaseClientServeurVuz.h"

#include "school/BaseEcoleEssai.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/net/ModeAccesApplication.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/VerificateurBase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Each base is the program's stored base over the school base made for its number, with what
// it needs to open a file and its access controller; the verifier of base 0 is the displayed
// base's, the others' auxiliary.
TEST(InstanciateurBaseDodudadivTav, CreerBase) {
    QList<uint32_t> demandes;
    const TPtr<TInstanciateurBaseDodudadivTav> instanciateur =
        Creer<TInstanciateurBaseDodudadivTav>(
            TypeCollaborateursInstanciateurBaseDodudadivTav{
                TPtr<IModeAccesApplication>(Creer<TModeAccesApplication>().get()),
                {},
                {},
                nullptr,
                {}},
            [&](uint32_t ANumero) {
                demandes.append(ANumero);
                return ANumero == 9 ? TPtr<TBaseViVur>()
                                    : TPtr<TBaseViVur>(CreerBaseEcoleEssai().get());
            });
    for (const uint32_t numero : {0u, 2u}) {
        SCOPED_TRACE(numero);
        TPtr<IInterface> baseXi;
        const TPtr<TNetBase> net = instanciateur->CreerBase(numero, baseXi);
        ASSERT_TRUE(net);
        ASSERT_TRUE(baseXi);
        auto *clientServeur = dynamic_cast<TNetBaseClientServeurVuz *>(net.get());
        ASSERT_TRUE(clientServeur);
        EXPECT_EQ(net->NumeroBase(), numero);
        EXPECT_EQ(net->BaseXi()->CommeInterface(), baseXi.get());
        EXPECT_TRUE(net->FichierNetBase());
        EXPECT_FALSE(net->NetDonnees().isEmpty());
        EXPECT_TRUE(net->ListeNetFormatterClass());
        EXPECT_TRUE(net->ContexteSerialisation());
        ASSERT_EQ(net->ControleursPostLecture().size(), 1);
        EXPECT_TRUE(dynamic_cast<TControleurAccesBaseDodudadivTav *>(
            net->ControleursPostLecture().first().get()));
        ASSERT_TRUE(net->Verificateur());
        EXPECT_TRUE(instanciateur->CreerListePatcheurs(net.get()));
        auto *synchronisation =
            net->BaseXi()->Get<TGestionSynchronisationAdministreUtilisateur>(true);
        ASSERT_TRUE(synchronisation);
        EXPECT_EQ(synchronisation->NetBase(), net.get());
        net->Free();
    }
    TPtr<IInterface> baseXi;
    EXPECT_FALSE(instanciateur->CreerBase(9, baseXi));
    EXPECT_FALSE(baseXi);
    EXPECT_EQ(demandes, QList<uint32_t>({0u, 2u, 9u}));
}

// A base file read through the single seat's base is refused without a user logged in to it,
// and read when the user chose to consult it.
TEST(InstanciateurBaseDodudadivTav, LectureControlee) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("b.tav"));
    const TPtr<TModeAccesApplication> mode = Creer<TModeAccesApplication>();
    const TPtr<TInstanciateurBaseDodudadivTav> instanciateur =
        Creer<TInstanciateurBaseDodudadivTav>(
            TypeCollaborateursInstanciateurBaseDodudadivTav{
                TPtr<IModeAccesApplication>(mode.get()), {}, {}, nullptr, {}},
            [](uint32_t) { return TPtr<TBaseViVur>(CreerBaseEcoleEssai().get()); });
    {
        TPtr<IInterface> baseXi;
        const TPtr<TNetBase> source = instanciateur->CreerBase(0, baseXi);
        ASSERT_EQ(TexteErreur(source->EnregistrerSous(fichier)), QString());
        source->Free();
    }
    for (const bool consultation : {false, true}) {
        SCOPED_TRACE(consultation);
        mode->SetConsultationDemandee(consultation);
        TPtr<IInterface> baseXi;
        const TPtr<TNetBase> net = instanciateur->CreerBase(0, baseXi);
        TBaseUtilisateur *utilisateurs = Creer<TBaseUtilisateurDeBaseDodudadivTav>(1u, 0u).get();
        net->BaseXi()->EnregistrerObjet(TBaseUtilisateur::ClassType(), utilisateurs, true);
        TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(1, utilisateurs, NonAutorise);
        if (consultation) {
            EXPECT_NO_THROW(net->LireBase(fichier));
            EXPECT_TRUE(net->AEtat(EtatNetBaseChargee));
            EXPECT_EQ(utilisateurs->GetInfoUtilisateurLogue()->GetConnexionObtenue(),
                      AutoriseConsult);
        } else {
            EXPECT_THROW(net->LireBase(fichier), EExceptionControlePostLecture);
            EXPECT_FALSE(net->AEtat(EtatNetBaseChargee));
        }
        net->Free();
    }
}
