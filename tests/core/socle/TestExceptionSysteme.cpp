/*
 * Checks how a system error code becomes a French message, from an explicit code or from errno,
 * which is set by hand before the calls that read it.
 */
#include "core/socle/ExceptionSysteme.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(ExceptionSysteme, MessageDuCodeEtDeLAppel) {
    const QString gabarit = ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS);
    // ENOENT is 2 on Linux, padded here to eight hexadecimal digits.
    EXPECT_EQ(
        FormaterErreurSysteme(gabarit, ENOENT, QStringLiteral("open")),
        QStringLiteral("Erreur interne (open, 0x00000002) : Aucun fichier ou dossier de ce type"));
    errno = EACCES;
    const Exception e = ExceptionDerniereErreurSysteme(gabarit, QStringLiteral("rename"));
    EXPECT_EQ(e.ClassName(), QStringLiteral("Exception"));
    EXPECT_EQ(e.Message(),
              QStringLiteral("Erreur interne (rename, 0x0000000D) : Permission non accordée"));
    errno = EPIPE;
    EXPECT_EQ(DerniereErreurSysteme(), uint32_t(EPIPE));
    EXPECT_EQ(ErreurSiEchec(false), uint32_t(EPIPE));
    // Success gives 0, although errno was set to EPIPE above.
    EXPECT_EQ(ErreurSiEchec(true), 0u);
    // A code without a French text keeps the system's own.
    EXPECT_FALSE(TexteErreurSysteme(9999).isEmpty());
}
