/*
 * Creates the table of themes and attaches to it the manager that makes sure the national themes
 * exist. For each one the manager supplies a search by origin and a way to build the row, and
 * ArticleFixe works from the two.
 */
#include "stored/cours/NetThematiqueEPI.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

void TGestionnaireArticlesInitiauxThematiqueEPI::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiThematiqueEPI) return;
    TXiThematiqueEPI &themes = *b->XiThematiqueEPI;
    // The code here is used only to build a theme, so a national theme whose code or label was
    // edited is still recognised by its origin.
    const std::pair<TypeOrigineCreationThematiqueEPI, const char16_t *> nationales[] = {
        {OCTEPI_SAN, u"EPI_SAN"}, {OCTEPI_ART, u"EPI_ART"}, {OCTEPI_EDD, u"EPI_EDD"},
        {OCTEPI_ICC, u"EPI_ICC"}, {OCTEPI_LGA, u"EPI_LGA"}, {OCTEPI_LGE, u"EPI_LGE"},
        {OCTEPI_PRO, u"EPI_PRO"}, {OCTEPI_STS, u"EPI_STS"}};
    for (const auto &paire : nationales) {
        // Named references can be captured by the lambdas below, which structured bindings cannot
        // be before C++20. The captures are by reference, so the lambdas are valid only within
        // this iteration.
        const auto &origine = paire.first;
        const auto &code = paire.second;
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(themes, origine); }, {}, {},
            [&] {
                // The row operation of the theme service's creation.
                TypeThematiqueEPI t;
                // Defaults come first, otherwise they could overwrite the three fields set next.
                themes.ValeursParDefautDe(t);
                t.OrigineCreation = origine;
                t.Code = QString::fromUtf16(code);
                t.Libelle = LibelleOrigineCreationThematiqueEPI(origine);
                return themes.Creer(t);
            });
    }
}

TNetXi *TInstanciateurThematiqueEPI::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    const QString tag = QStringLiteral("THEMATIQUEEPI");
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetThematiqueEPI>(), TXiThematiqueEPI::ClassType(), tag,
                            TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
    // Declared after the table is created because the declaration takes it as an argument.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiThematiqueEPI::ClassType(),
        Creer<TGestionnaireArticlesInitiauxThematiqueEPI>(ABase.BaseXi(), tag));
    return net;
}
