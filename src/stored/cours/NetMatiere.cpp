#include "stored/cours/NetMatiere.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationMatiere.h"
#include "school/cours/ThematiqueEPI.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/notation/Evaluation.h"

#include "data/net/NetBase.h"

namespace {

// The fields both layouts have; the meta-subject and the discipline not required.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeMatiere &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    AArticle.LibelleLong = ANet.LibelleLong;
    AArticle.CouleurMatiere = ANet.CouleurMatiere;
    AArticle.EffectifParGroupe = ANet.EffectifParGroupe;
    AArticle.NumeroMetaMatiere = TraduireIdentEnNumero(
        b ? b->XiMetaMatiere : nullptr, ANet.IdentMetaMatiere, false, &ATable, AErreurs);
    AArticle.NumeroDiscipline = TraduireIdentEnNumero(
        b ? b->XiDiscipline : nullptr, ANet.IdentDiscipline, false, &ATable, AErreurs);
    AArticle.EstSpecialite = ANet.EstSpecialite;
    AArticle.EstLVE = ANet.EstLVE;
}

// Blanks and control characters off both ends, lower case.
QString LibelleCompare(const QString &ALibelle) {
    qsizetype debut = 0, fin = ALibelle.size();
    while (debut < fin && ALibelle.at(debut).unicode() <= 32) ++debut;
    while (fin > debut && ALibelle.at(fin - 1).unicode() <= 32) --fin;
    return ALibelle.mid(debut, fin - debut).toLower();
}

} // namespace

void TNetMatiere::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiere &ANet,
                                     TypeMatiere &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.AP = ANet.AP;
    AArticle.NumeroThematiqueEPI = TraduireIdentEnNumero(
        b ? b->XiThematiqueEPI : nullptr, ANet.IdentThematiqueEPI, false, this, AErreurs);
}

void TNetMatiere::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMatiere &AArticle,
                                   TypeNetMatiere &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
    ANet.LibelleLong = AArticle.LibelleLong;
    ANet.CouleurMatiere = AArticle.CouleurMatiere;
    ANet.EffectifParGroupe = AArticle.EffectifParGroupe;
    ANet.IdentMetaMatiere = TraduireNumeroEnIdent(
        b ? b->XiMetaMatiere : nullptr, AArticle.NumeroMetaMatiere, false, this, AErreurs);
    ANet.IdentDiscipline = TraduireNumeroEnIdent(b ? b->XiDiscipline : nullptr,
                                                 AArticle.NumeroDiscipline, false, this, AErreurs);
    ANet.EstSpecialite = AArticle.EstSpecialite;
    ANet.EstLVE = AArticle.EstLVE;
    ANet.AP = AArticle.AP;
    ANet.IdentThematiqueEPI = TraduireNumeroEnIdent(
        b ? b->XiThematiqueEPI : nullptr, AArticle.NumeroThematiqueEPI, false, this, AErreurs);
}

void TNetMatiereAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetMatiereAvant27 &ANet,
                                            TypeMatiere &AArticle, uint8_t) {
    // The help flag and the theme keep the table's defaults.
    LireCommun(*this, AErreurs, ANet, AArticle);
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Matiere);
}

void TGestionnaireArticlesInitiauxMatiere::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMatiere) return;
    TXiMatiere &matieres = *b->XiMatiere;
    const uint32_t n = ArticleFixe(
        AVerificationSeule, [&] { return matieres.NumeroDeOrigineCreation(OCMa_Vide); },
        [&]() -> uint32_t {
            const TCardinalDynArray m = matieres.MatieresDeLibelle(QString(), false);
            return m.isEmpty() ? 0 : m.first();
        },
        [&](uint32_t ANumero) {
            TypeMatiere m = *matieres.GetArticleExistant(ANumero);
            m.OrigineCreation = OCMa_Vide;
            matieres.Modifier(ANumero, m);
        },
        [&] {
            // The row operation of the subject service's creation with an empty label and
            // code, no meta-subject, grey, no default sub-subjects (IServiceMatiere.Creer).
            TypeMatiere m;
            matieres.ValeursParDefautDe(m);
            m.OrigineCreation = OCMa_Vide;
            m.Code = QString();
            m.Libelle = QString();
            m.NumeroMetaMatiere = 0;
            m.CouleurMatiere = 0xC0C0C0;
            return matieres.Creer(m);
        });
    matieres.SetNumeroMatiereVide(n);
}

void TConvertisseurMatiereDirIzirorarAvant26::TraiterPostLecture(TPtr<IErreur> &) {
    if (!FBase || !FBase->XiMatiere) return;
    TXiMatiere &matieres = *FBase->XiMatiere;
    const QString cherche = QStringLiteral("Vie Scolaire").toLower();
    uint32_t n = 0;
    for (const uint32_t m : matieres.IndexLibelleCode().Numeros())
        if (LibelleCompare(matieres.GetArticleExistant(m)->Libelle) == cherche) {
            n = m;
            break;
        }
    if (!n) return;
    // The row operations of the subject service's changes of origin, language flag, label
    // and code (IServiceMatiere.ModifierOrigineCreation, ModifierEstLVE, ModifierLibelle,
    // ModifierCode).
    TypeMatiere m = *matieres.GetArticleExistant(n);
    m.OrigineCreation = OCMa_Util_DirIzirorar;
    m.EstLVE = false;
    m.Libelle = LibelleOrigineCreationMatiere(OCMa_Util_DirIzirorar);
    m.Code = CodeOrigineCreationMatiere(OCMa_Util_DirIzirorar);
    matieres.Modifier(n, m);
    if (TXiEvaluation *evaluations = FBase->XiEvaluation)
        for (const uint32_t e : evaluations->TousLesNumeros()) {
            TypeEvaluation ev = *evaluations->GetArticleExistant(e);
            if (ev.GenreIndividu != GIA_Personnel || ev.NumeroMatiere == n) continue;
            ev.NumeroMatiere = n;
            evaluations->Modifier(e, ev);
        }
    if (TXiEvaluationHistorique *historiques = FBase->XiEvaluationHistorique)
        for (const uint32_t e : historiques->TousLesNumeros()) {
            TypeEvaluationHistorique ev = *historiques->GetArticleExistant(e);
            if ((ev.GenreIndividu != GIA_Personnel &&
                 ev.GenreIndividu != GIA_PersonnelHistorique) ||
                ev.NumeroMatiere == n)
                continue;
            ev.NumeroMatiere = n;
            historiques->Modifier(e, ev);
        }
}

void TConvertisseurMatiereLVEPrimaireAvant2017_2_4::TraiterPostLecture(TPtr<IErreur> &) {
    if (!FBase || !FBase->XiMatiere || !FBase->XiMetaMatiere) return;
    TXiMatiere &matieres = *FBase->XiMatiere;
    const uint32_t nonDesignee =
        FBase->XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Util_NonDesignee);
    const uint32_t langues = FBase->XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Pre_LVE);
    // The row operation of the subject service's change of meta-subject of an array
    // (IServiceMatiere.ModifierMetaMatiereTableau, going on after a refusal).
    for (const uint32_t n : matieres.TousLesNumeros()) {
        TypeMatiere m = *matieres.GetArticleExistant(n);
        if (m.OrigineCreation != OCMa_Util_Primaire || m.NumeroMetaMatiere != nonDesignee ||
            m.Libelle != QStringLiteral("Langues vivantes"))
            continue;
        m.NumeroMetaMatiere = langues;
        try {
            matieres.Modifier(n, m);
        } catch (const Exception &) {
            // The array operation goes on with the next subject.
        }
    }
}

TNetXi *TInstanciateurMatiere::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version, {{{27}, ClasseNetXi<TNetMatiereAvant27>()}},
                                         ClasseNetXi<TNetMatiere>()),
                            TXiMatiere::ClassType(), QStringLiteral("MATIERE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    if (net) AttacherActionIdPartenaire(ABase, net);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiMatiere::ClassType(),
        Creer<TGestionnaireArticlesInitiauxMatiere>(ABase.BaseXi(), QStringLiteral("MATIERE")));
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    auto *b = dynamic_cast<TBaseViVur *>(ABase.BaseXi());
    if (convertisseurs && version < TypeVersion{26})
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_MatiereDirIzirorarAvant26"),
            TPtr<IInterface>(Creer<TConvertisseurMatiereDirIzirorarAvant26>(b)->CommeInterface()));
    if (convertisseurs && version < TypeVersion{2017, 0, 2, 4})
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_MatiereLVEPrimaireAvant2017_2_4"),
            TPtr<IInterface>(
                Creer<TConvertisseurMatiereLVEPrimaireAvant2017_2_4>(b)->CommeInterface()));
    return net;
}
