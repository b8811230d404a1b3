#include "stored/professeurs/RelationGroupeDiffereeVuz.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(RelationGroupeDiffereeVuz, RS_ErreurCreation,
              "LireArticle %s : Erreur de création - %s")

namespace {

// The group stored form of ATable's base, nil when none.
TNetXi *NetGroupes(const TNetViVur &ATable) {
    const TXiClientServeur_ *groupes =
        ATable.TableDeGenre<TypeGenreRessource>(uint32_t(TypeGenreRessource::Groupe));
    if (!groupes || !ATable.NetBase()) return nullptr;
    for (const TPtr<TCustomNetDonnee> &d : ATable.NetBase()->NetDonnees())
        if (auto *net = dynamic_cast<TNetXi *>(d.get()); net && net->Table() == groupes) return net;
    return nullptr;
}

} // namespace

bool TAttenteGroupesVuz::Attendre(const TNetViVur &ATable) {
    if (FGroupesLus) return false;
    if (!FEssayee) {
        FEssayee = true;
        FNetBase = ATable.NetBase();
        FNetGroupes = NetGroupes(ATable);
        if (!FNetGroupes || !FNetGroupes->Table()) return false;
        TDictionnaireConvertisseurs *convertisseurs = FNetGroupes->Convertisseurs();
        if (!convertisseurs) {
            FPropre = Creer<TDictionnaireConvertisseurs>();
            convertisseurs = FPropre.get();
            FNetGroupes->SetConvertisseurs(convertisseurs);
        }
        convertisseurs->AjouterConvertisseurPostTable(FNetGroupes->Table()->ClasseTable(),
                                                      TPtr<IConvertisseurPostTable>(this));
        // When the file holds no group table, the post-table step never comes: the post-read
        // step, when the reading runs one, and else the end of the loading take its place.
        if (TDictionnaireConvertisseurs *lecture = FNetBase ? FNetBase->Convertisseurs() : nullptr)
            lecture->AjouterConvertisseur(
                QStringLiteral("C_AttenteGroupes_%1").arg(quintptr(this), 0, 16),
                TPtr<IConvertisseurPostLecture>(this));
        if (FNetBase) {
            FNetBase->AbonnerEtats(this);
            FAbonne = true;
        }
        FInscrite = true;
    }
    return FInscrite;
}

void TAttenteGroupesVuz::Desabonner() {
    if (FAbonne && FNetBase) FNetBase->DesabonnerEtats(this);
    FAbonne = false;
}

void TAttenteGroupesVuz::Rendre() {
    // The group form may be gone with its base's forms when a reading stopped half-way.
    bool present = false;
    if (FNetGroupes && FNetBase)
        for (const TPtr<TCustomNetDonnee> &d : FNetBase->NetDonnees())
            present = present || d.get() == FNetGroupes;
    if (present && FPropre && FNetGroupes->Convertisseurs() == FPropre.get())
        FNetGroupes->SetConvertisseurs(nullptr);
    FNetGroupes = nullptr;
}

void TAttenteGroupesVuz::Retirer() {
    Desabonner();
    Rendre();
    // The dictionary holds this object: letting it go breaks the cycle.
    FPropre = TPtr<TDictionnaireConvertisseurs>();
}

void TAttenteGroupesVuz::Reprendre(TPtr<IErreur> &AErreurs) {
    if (FGroupesLus) return;
    FGroupesLus = true;
    Desabonner();
    // The dictionary runs this: it is let go by the stored form only, after the reading.
    Rendre();
    FCreer(AErreurs);
}

void TAttenteGroupesVuz::TraiterPostTable(TPtr<IErreur> &AErreurs, TClass) { Reprendre(AErreurs); }

void TAttenteGroupesVuz::TraiterPostLecture(TPtr<IErreur> &AErreurs) { Reprendre(AErreurs); }

void TAttenteGroupesVuz::EtatChange(TNetBase *ABase, uint32_t AEtat, bool AAjoute) {
    if (AEtat != EtatNetBaseChargement || AAjoute || FGroupesLus) return;
    const QString groupes = FNetGroupes ? FNetGroupes->Nom() : QString();
    TPtr<IErreur> erreurs;
    Reprendre(erreurs);
    if (erreurs && !groupes.isEmpty()) ABase->SignalerNetDonneePerdue(groupes);
}

void ModifierArticleDiffere(TNetViVur &ATable, uint32_t ANumero, const void *AArticle,
                            TPtr<IErreur> &AErreurs) {
    TXiClientServeur_ *table = ATable.Table();
    if (!table) return;
    try {
        table->Modifier(ANumero, AArticle);
    } catch (const Exception &e) {
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     RelationGroupeDiffereeVuz_RS_ErreurCreation),
                                                 ATable.Tag(), e.Message())),
                           AErreurs);
    }
}
