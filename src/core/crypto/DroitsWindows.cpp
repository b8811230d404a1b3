/*
 * Checks a security-descriptor text and, when it is accepted, fills one fixed record of owner-only
 * modes. The text decides only between acceptance and an EINVAL exception; it has no influence on
 * the modes handed out.
 */
#include "core/crypto/DroitsWindows.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"

#include <QRegularExpression>

#include <cerrno>
#include <unistd.h>

TAV_RESSOURCE(DroitsWindows, RS_EchecCreationDescripteur_DS,
              "Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s")

namespace {

const QString SansControleAcces = QStringLiteral("D:NO_ACCESS_CONTROL");

// A DACL whose entries all name the owner or the system: "D:" with its flags, then entries
// (type;flags;rights;object;inherited object;trustee).
bool EstDaclDuProprietaire(const QString &ATexte) {
    // At least one entry is required, and each trustee must be in the list: "D:P(A;;GA;;;OW)"
    // matches, "D:P(A;;GA;;;WD)" does not.
    static const QRegularExpression dacl(QStringLiteral(
        R"(^D:(?:P|AI|AR)*(?:\((?:A|D);[A-Z]*;(?:[A-Z]+|0x[0-9A-Fa-f]+);;;(?:OW|CO|SY|BA)\))+$)"));
    return dacl.match(ATexte).hasMatch();
}

} // namespace

TDroitsWindows::TDroitsWindows(const QString &ADescripteur, bool AHeritable)
    : TObjetInterfacable(true) {
    if (ADescripteur != SansControleAcces && !EstDaclDuProprietaire(ADescripteur))
        throw ExceptionErreurSysteme(
            ChargerChaineRessourceTraduite(DroitsWindows_RS_EchecCreationDescripteur_DS),
            uint32_t(EINVAL), QString());
    // The effective user is read once, here; a later change of user does not alter the record.
    FDescripteur = {0600, 0700, uint32_t(::geteuid())};
    // Points into this same object, so the block must not outlive it.
    FAttributs.DescripteurSecurite = &FDescripteur;
    FAttributs.HeriterHandle = AHeritable;
}

TPtr<IDroitsWindows> CreerDroitsWindows(const QString &ADescripteur, bool AHeritable) {
    return Creer<TDroitsWindows>(ADescripteur, AHeritable);
}
