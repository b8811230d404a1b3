/*
 * Answers identity queries from fixed or stored values: the product folder is always Tav, and the
 * application folder depends on the application kind alone, whatever root or level is asked for.
 */
#include "app/InformationApplicationVuz.h"

#include "core/conteneurs/Version.h"

TInformationApplicationVuz::TInformationApplicationVuz(TypeProduitOrlek AProduit, uint8_t AVariante)
    : TObjetInterfacable(true), FProduit(AProduit), FVariante(AVariante) {}

QList<uint32_t> TInformationApplicationVuz::Version() { return VersionApplication().Numeros; }

QString TInformationApplicationVuz::NomDossierProduit() { return QStringLiteral("Tav"); }

QString TInformationApplicationVuz::NomDossierApplication(uint8_t, TypeNiveauDossierSpecial) {
    return GenreApplicationVersTexte(GenreApplication());
}
