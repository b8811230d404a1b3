/*
 * Checks the client side of a named pipe, carried by a Unix socket, when no service answers, and
 * the lock that ties an attachment point to one sequencer. The first test runs a sequencer through
 * Initialiser, Boucler and Finaliser and reads what the subscriber recorded. The second never
 * starts the loop, since the lock is taken as soon as a sequencer is constructed.
 */
#include "core/communication/OutilsCommunication.h"
#include "core/communication/PointDAttacheClientTubeNomme.h"

#include "core/socle/Exceptions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/un.h>

TEST(PointDAttacheClientTubeNomme, SansServiceUneErreurDeConnexionEtAucunCanal) {
    QTemporaryDir dossier;
    // The first path is valid but leads nowhere; the second, 200 characters long, does not fit in
    // a Unix socket address, which holds about a hundred.
    const struct {
        QString chemin;
        const char *erreur;
    } cas[] = {
        {dossier.filePath(QStringLiteral("absent")),
         "erreur Erreur de connexion (0x00000002) : Aucun fichier ou dossier de ce type"},
        {QString(200, u'x'), "erreur Erreur de connexion (0x00000057) : Argument invalide"},
    };
    for (const auto &c : cas) {
        const TPtr<TPointDAttacheClientTubeNomme> point = Creer<TPointDAttacheClientTubeNomme>(
            c.chemin, AccesLectureCanal | AccesEcritureCanal, ModeLectureMessage);
        EXPECT_TRUE(point->EstModeMessage());
        const TPtr<TAbonneEssai> abonne = Creer<TAbonneEssai>();
        TSequenceurCommunication s(TPtr<IPointDAttacheCanauxCommunication>(point.get()),
                                   TPtr<IAbonneSequenceurCommunication>(abonne.get()), true);
        s.Initialiser();
        s.Boucler();
        s.Finaliser();
        // Initialisation itself succeeds and the connection error follows it. Neither an opening
        // nor a closing is reported, because no channel ever existed.
        EXPECT_EQ(abonne->Journal, QStringList({"fin init", c.erreur}));
    }
}

TEST(PointDAttacheClientTubeNomme, LeVerrouSePrendUneFois) {
    const TPtr<TPointDAttacheClientTubeNomme> point =
        Creer<TPointDAttacheClientTubeNomme>(QStringLiteral("/nulle/part"), AccesLectureCanal, 0);
    EXPECT_FALSE(point->EstModeMessage());
    const TPtr<TAbonneEssai> abonne = Creer<TAbonneEssai>();
    const TPtr<IPointDAttacheCanauxCommunication> p(point.get());
    const TPtr<IAbonneSequenceurCommunication> a(abonne.get());
    {
        TSequenceurCommunication premier(p, a, true);
        // The failed construction must not release the lock that the first sequencer holds, hence
        // the check just after it.
        EXPECT_THROW(TSequenceurCommunication(p, a, true), Exception);
        EXPECT_TRUE(point->EstVerrouille());
    }
    EXPECT_FALSE(point->EstVerrouille());
    // The call returns the previous state: false the first time, then true because this very call
    // has set it.
    EXPECT_FALSE(point->EchangerVerrouille(true));
    EXPECT_TRUE(point->EchangerVerrouille(true));
}
