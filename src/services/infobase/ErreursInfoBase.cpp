#include "services/infobase/ErreursInfoBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/xml/XMLUtils.h"

TAV_RESSOURCE(ErreursInfoBase, RS_AttributInvalide,
              "Document InfoBase invalide : élément %s ligne %d : attribut %s %s")
TAV_RESSOURCE(ErreursInfoBase, RS_DocumentInvalide, "Document InfoBase invalide : %s")
TAV_RESSOURCE(ErreursInfoBase, RS_TropGros, "le document dépasse %d Mo")
TAV_RESSOURCE(ErreursInfoBase, RS_MalForme, "ligne %d : %s")
TAV_RESSOURCE(ErreursInfoBase, RS_Racine, "l'élément racine « InfoTAV » est attendu")
TAV_RESSOURCE(ErreursInfoBase, RS_NonConvertie, "« %s » n'est pas %s")
TAV_RESSOURCE(ErreursInfoBase, RS_HorsLimites, "= %s hors de %s")

void LeverAttributInvalide(const TPtr<INoeudXml> &AElement, const QString &AAttribut,
                           const QString &ADetail) {
    const QString nom = AElement ? AElement->nodeName() : QString();
    throw EInfoBaseInvalide(
        Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_AttributInvalide), nom,
               LigneDuNoeud(AElement), AAttribut, ADetail));
}

QString DetailValeurNonConvertie(const QString &ATexte, const QString &ANature) {
    // A long value would drown the message: its start is enough to find it.
    const QString texte = ATexte.size() > 40 ? ATexte.left(40) + QStringLiteral("…") : ATexte;
    return Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_NonConvertie), texte, ANature);
}

QString DetailHorsLimites(const QString &AValeur, const QString &ALimites) {
    return Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_HorsLimites), AValeur,
                  ALimites);
}

void LeverDocumentInvalide(const QString &ADetail) {
    throw EInfoBaseInvalide(
        Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_DocumentInvalide), ADetail));
}

TPtr<IDocumentXml> ChargerDocumentInfoBase(const QByteArray &AOctets) {
    if (AOctets.size() > TailleMaxDocumentInfoBase)
        LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_TropGros),
                                     int64_t(TailleMaxDocumentInfoBase / (1024 * 1024))));
    TPtr<IDocumentXml> doc = CreerDocumentXml();
    if (!doc->loadBytes(AOctets)) {
        const TErreurAnalyseXml e = doc->parseError();
        LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_MalForme),
                                     e.line, e.reason.trimmed()));
    }
    TPtr<IElementXml> racine = doc->documentElement();
    if (!racine || racine->nodeName() != u"InfoTAV")
        LeverDocumentInvalide(ChargerChaineRessourceTraduite(ErreursInfoBase_RS_Racine));
    return doc;
}

void DeclarerErreursInfoBase() { EInfoBaseInvalide::DeclarerMetaInfoClasse(); }
