/*
 * Carries exam series between their stored form and the table's records, and settles the
 * predefined series of a base. Reading and writing both go through one field copy. The
 * initial-rows manager takes each predefined origin through ArticleFixe and protects the row that
 * comes out. Instancier makes the stored table first, then declares that manager for it.
 */
#include "stored/etablissement/NetExamenScolaire.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

namespace {

// One template serves both directions because the two types name these fields alike. A field added
// to both must be added here too: leaving it out still compiles, but its value is then lost in
// reading and in writing.
template <class A, class B> void CopierChamps(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Abreviation = ADe.Abreviation;
    AVers.LibelleCourt = ADe.LibelleCourt;
    AVers.LibelleLong = ADe.LibelleLong;
    AVers.LibelleOption = ADe.LibelleOption;
}

// Both texts must match exactly, case included, and the first such row wins; 0 means none.
uint32_t ExamenDeLibelles(const TXiExamenScolaire &AExamens, const QString &AAbreviation,
                          const QString &ALibelleLong) {
    for (const uint32_t n : AExamens.TousLesNumeros()) {
        const TypeExamenScolaire *e = AExamens.GetArticleExistant(n);
        if (e->Abreviation == AAbreviation && e->LibelleLong == ALibelleLong) return n;
    }
    return 0;
}

} // namespace

void TNetExamenScolaire::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetExamenScolaire &ANet,
                                            TypeExamenScolaire &AArticle, uint8_t) {
    CopierChamps(ANet, AArticle);
}

void TNetExamenScolaire::ConvertirVersNet(TPtr<IErreur> &, const TypeExamenScolaire &AArticle,
                                          TypeNetExamenScolaire &ANet, uint8_t, uint32_t) {
    CopierChamps(AArticle, ANet);
}

void TGestionnaireArticlesInitiauxExamenScolaire::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiExamenScolaire) return;
    TPtr<IInformationApplication> information;
    // A base that cannot tell its distribution country gets no predefined series, just like an
    // Italian one. The extension is tested first because that call fills the pointer used next.
    if (!b->TryGetExtension(information) || information->PaysDistribution() == ITALIE) return;
    TXiExamenScolaire &examens = *b->XiExamenScolaire;
    for (const auto o :
         {OCES_Pre_SerieGenerale, OCES_Pre_SerieGeneraleOptionFacultative,
          OCES_Pre_SerieProfessionnelle, OCES_Pre_SerieProfessionnelleOptionAgricole}) {
        const QString abreviation = AbreviationExamenPredefini(o);
        const QString libelle = LibelleExamenPredefini(o);
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return examens.NumeroExamenDOrigine(o); },
            [&] { return ExamenDeLibelles(examens, abreviation, libelle); },
            [&](uint32_t ANumero) {
                // The exam service's change of origin (IServiceExamenScolaire.
                // ModifierOrigineCreation).
                TypeExamenScolaire e = *examens.GetArticleExistant(ANumero);
                // Modifier receives a whole record, so the change is made on a copy of the row:
                // its labels and identifier stay as they were and the origin alone differs.
                e.OrigineCreation = o;
                examens.Modifier(ANumero, e);
            },
            [&] {
                // The exam service's creation (IServiceExamenScolaire.Creer).
                return examens.Creer(TypeExamenScolaire{0, o, abreviation, libelle, libelle,
                                                        LibelleOptionExamenPredefini(o)});
            });
        // 0 stands for no row, so there is nothing to protect. The check-only flag is not tested
        // here: a row that is found is protected in that mode too.
        if (n) examens.AjouterExamenProtege(n);
    }
}

TNetXi *TInstanciateurExamenScolaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetExamenScolaire>(), TXiExamenScolaire::ClassType(),
                            QStringLiteral("EXAMENSCOLAIRE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiExamenScolaire::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxExamenScolaire>(
                                             ABase.BaseXi(), QStringLiteral("EXAMENSCOLAIRE")));
    return net;
}
