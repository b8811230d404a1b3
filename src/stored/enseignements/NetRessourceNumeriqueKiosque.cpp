/*
 * Reads three generations of stored kiosk resources into one article type and writes the current
 * one. Instancier picks the table class by version. The current form is a plain copy, while the
 * two older ones fill in the dates they lack and refuse duplicates through FinirAncienKiosque. The
 * oldest must first split a combined identifier.
 */
#include "stored/enseignements/NetRessourceNumeriqueKiosque.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

#include <QStringList>

TAV_RESSOURCE(NetRessourceNumeriqueKiosque, RS_ArticleExistant, "l'article existe déjà")
TAV_RESSOURCE(NetRessourceNumeriqueKiosque, RS_FormeIdRessource,
              "IdRessource n'est pas de la forme UAI#IdRessource")

namespace {

// Stores the error in AErreurs, replacing what was there, and returns normally. The caller must
// stop by itself if the article is not to be filled further.
void AbandonnerKiosque(TPtr<IErreur> &AErreurs, const TChaineRessource &AMessage) {
    AErreurs = TPtr<IErreur>(
        Creer<TErreurAbandonLectureArticle>(ChargerChaineRessourceTraduite(AMessage)).get());
}

// The dates did not exist yet; a resource already read under another profile is dropped.
void FinirAncienKiosque(TPtr<IErreur> &AErreurs, const TNetXi &ANet,
                        TypeRessourceNumeriqueKiosque &AArticle) {
    // Zero stands for a date that is not known, as these layouts do not store it.
    AArticle.DateSuppression = 0;
    AArticle.DateModificationAttribution = 0;
    AArticle.DateEnvoiAttribution = 0;
    // The cast relies on Instancier, which pairs these forms with TXiRessourceNumeriqueKiosque.
    const auto *table = static_cast<const TXiRessourceNumeriqueKiosque *>(ANet.Table());
    // The search uses UAI, Kiosque and IdRessource, so callers fill the three first. A result of 0
    // means no such row. Of two records with the same three values, the first is kept and the
    // second is abandoned.
    if (table->NumeroRessourceKiosque(AArticle.UAI, AArticle.Kiosque, AArticle.IdRessource))
        AbandonnerKiosque(AErreurs, NetRessourceNumeriqueKiosque_RS_ArticleExistant);
}

} // namespace

void TNetRessourceNumeriqueKiosque::ConvertirDepuisNet(TPtr<IErreur> &,
                                                       const TypeNetRessourceNumeriqueKiosque &ANet,
                                                       TypeRessourceNumeriqueKiosque &AArticle,
                                                       uint8_t) {
    // No field refers to another table, so nothing is looked up and no error is raised.
    AArticle.Ident = ANet.Ident;
    AArticle.IdRessource = ANet.IdRessource;
    AArticle.UAI = ANet.UAI;
    AArticle.Kiosque = ANet.Kiosque;
    AArticle.DateSuppression = ANet.DateSuppression;
    AArticle.DateModificationAttribution = ANet.DateModificationAttribution;
    AArticle.DateEnvoiAttribution = ANet.DateEnvoiAttribution;
}

void TNetRessourceNumeriqueKiosque::ConvertirVersNet(TPtr<IErreur> &,
                                                     const TypeRessourceNumeriqueKiosque &AArticle,
                                                     TypeNetRessourceNumeriqueKiosque &ANet,
                                                     uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.IdRessource = AArticle.IdRessource;
    ANet.UAI = AArticle.UAI;
    ANet.Kiosque = AArticle.Kiosque;
    ANet.DateSuppression = AArticle.DateSuppression;
    ANet.DateModificationAttribution = AArticle.DateModificationAttribution;
    ANet.DateEnvoiAttribution = AArticle.DateEnvoiAttribution;
}

void TNetRessourceNumeriqueKiosqueAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRessourceNumeriqueKiosqueAvant2017 &ANet,
    TypeRessourceNumeriqueKiosque &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.IdRessource = ANet.IdRessource;
    AArticle.UAI = ANet.UAI;
    AArticle.Kiosque = ANet.Kiosque;
    // Comes last, because the search for a duplicate reads the fields set above.
    FinirAncienKiosque(AErreurs, *this, AArticle);
}

void TNetRessourceNumeriqueKiosqueAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetRessourceNumeriqueKiosqueAvant27 &ANet,
    TypeRessourceNumeriqueKiosque &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    // A strict split: blanks are part of the values, empty parts count.
    const QStringList parties = ANet.IdRessource.split(QLatin1Char('#'));
    // "AB#12" gives the UAI "AB" and the resource "12". "AB" has one part and "AB#1#2" has three,
    // so both are abandoned, while "#12" passes with an empty UAI.
    if (parties.size() != 2) {
        AbandonnerKiosque(AErreurs, NetRessourceNumeriqueKiosque_RS_FormeIdRessource);
        // Leaves before parties[1] is used, which may not exist. The article then has its Ident
        // but none of the other values from this record.
        return;
    }
    AArticle.UAI = parties[0];
    AArticle.IdRessource = parties[1];
    AArticle.Kiosque = ANet.Kiosque;
    FinirAncienKiosque(AErreurs, *this, AArticle);
}

TNetXi *TInstanciateurRessourceNumeriqueKiosque::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    // The table exists from 26, so the oldest form serves versions from 26 up to, but not
    // including, 27. A base at 30 takes the form before 2017, and one at 2017 or later the current
    // form. Version 26 is below both bounds, so the nearer one, 27, has to win.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetRessourceNumeriqueKiosqueAvant27>()},
                      {{2017}, ClasseNetXi<TNetRessourceNumeriqueKiosqueAvant2017>()}},
                     ClasseNetXi<TNetRessourceNumeriqueKiosque>()),
        TXiRessourceNumeriqueKiosque::ClassType(), QStringLiteral("RESSOURCENUMERIQUEKIOSQUE"),
        TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
