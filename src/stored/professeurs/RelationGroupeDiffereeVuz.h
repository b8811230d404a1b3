#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/InterfacesNetBase.h"
#include "data/net/NetXi.h"
#include "data/verification/ErreursVerification.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>

#include <cstdint>
#include <functional>
#include <utility>

// The groups are stored after some relations whose resource may be a group. While a file's data
// section is read, a row of such a relation naming a group not read yet waits as stored and is
// made right after the group table is read; a group the file does not hold is then reported as
// any missing row is. Rows replayed once the tables are read find their groups and never wait.
// A file with no group table at all still ends the wait: at the reading's post-read step when it
// runs one, or else when the loading ends; in that last case, where no reading result is left
// to take the rows' errors, the group table is reported lost, so that the base never saves
// over the file without it.

// The rows one stored form holds back, made when the group table has been read.
class TAttenteGroupesVuz : public TObjetInterfacable,
                           public IConvertisseurPostTable,
                           public IConvertisseurPostLecture,
                           public IObservateurEtatNetBase {
    TAV_INTERFACES(TAttenteGroupesVuz, TObjetInterfacable, IConvertisseurPostTable,
                   IConvertisseurPostLecture)
public:
    explicit TAttenteGroupesVuz(std::function<void(TPtr<IErreur> &)> ACreer)
        : TObjetInterfacable(true), FCreer(std::move(ACreer)) {}

    // Whether a row of ATable may wait: the groups not read yet, and this registered with the
    // group stored form of ATable's base (at the first row: the base's converters when it has
    // them, else a dictionary of its own given to that form). A base that stores no groups
    // reads every row at once.
    bool Attendre(const TNetViVur &ATable);
    // Takes its own dictionary back from the group stored form and lets it go.
    void Retirer();
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;
    // The groups were not in the file: the rows are made without them.
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;
    void EtatChange(TNetBase *ABase, uint32_t AEtat, bool AAjoute) override;

private:
    void Rendre();
    // Once, whichever step comes first.
    void Reprendre(TPtr<IErreur> &AErreurs);
    void Desabonner();

    std::function<void(TPtr<IErreur> &)> FCreer;
    TPtr<TDictionnaireConvertisseurs> FPropre;
    TNetBase *FNetBase = nullptr;
    TNetXi *FNetGroupes = nullptr;
    bool FEssayee = false;
    bool FInscrite = false;
    bool FGroupesLus = false;
    bool FAbonne = false;
};

// A waiting row, ANumero of ATable's table, given its values read again; a refusal added to
// AErreurs as the reading says it.
void ModifierArticleDiffere(TNetViVur &ATable, uint32_t ANumero, const void *AArticle,
                            TPtr<IErreur> &AErreurs);

// A relation by genre (TNetRelationGenreVuz) whose resource, AGenre and AIdent of its stored
// record, may be a group. A waiting row is made at once without its resource, so that it keeps
// its place in the table, and is read again once the groups are: it then takes its group, and
// every error of its reading is reported then.
template <class T, class TNet, class D, auto AGenre, auto AIdent>
class TNetRelationGroupeDiffereeVuz : public TNetRelationGenreVuz<T, TNet, D> {
    using TBase = TNetRelationGenreVuz<T, TNet, D>;

public:
    using TBase::TBase;

    void Destroy() override {
        Liberer();
        TBase::Destroy();
    }
    TPtr<IErreur> AvantLectureTable() override {
        Liberer();
        FAttente = Creer<TAttenteGroupesVuz>(
            [this](TPtr<IErreur> &AErreurs) { ReprendreDifferes(AErreurs); });
        return TBase::AvantLectureTable();
    }
    TPtr<IErreur> ApresLectureArticle(const void *ANet, uint32_t ANumero,
                                      const void *AArticle) override {
        if (FDiffere) {
            FDiffere = false;
            FDifferes.append({ANumero, *static_cast<const TNet *>(ANet)});
        }
        return TBase::ApresLectureArticle(ANet, ANumero, AArticle);
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TNet &ANet, T &AArticle,
                            uint8_t AFlag) override {
        FDiffere = Differer(ANet);
        if (!FDiffere) {
            TBase::ConvertirDepuisNet(AErreurs, ANet, AArticle, AFlag);
            return;
        }
        TPtr<IErreur> plusTard;
        TBase::ConvertirDepuisNet(plusTard, ANet, AArticle, AFlag);
    }

private:
    bool Differer(const TNet &ANet) {
        if (!FAttente || ANet.*AGenre != decltype(ANet.*AGenre)(TypeGenreRessource::Groupe) ||
            ANet.*AIdent == 0)
            return false;
        const TXiClientServeur_ *groupes =
            this->template TableDeGenre<TypeGenreRessource>(uint32_t(TypeGenreRessource::Groupe));
        if (!groupes || groupes->NumeroDeIdent(ANet.*AIdent) != 0) return false;
        return FAttente->Attendre(*this);
    }
    // Each waiting row read again, now that the groups are; its errors under the table's tag.
    void ReprendreDifferes(TPtr<IErreur> &AErreurs) {
        const QList<QPair<uint32_t, TNet>> differes = std::exchange(FDifferes, {});
        TXiClientServeur_ *table = this->Table();
        if (!table) return;
        for (const auto &[numero, stocke] : differes) {
            const auto *existant = static_cast<const T *>(table->Contenu(numero));
            if (!existant) continue;
            TPtr<IErreur> erreurs;
            T article = *existant;
            TBase::ConvertirDepuisNet(erreurs, stocke, article, 0);
            ModifierArticleDiffere(*this, numero, &article, erreurs);
            AjouterErreurFille(erreurs, AErreurs, this->Tag());
        }
    }
    void Liberer() {
        if (FAttente) FAttente->Retirer();
        FAttente = TPtr<TAttenteGroupesVuz>();
        FDifferes.clear();
        FDiffere = false;
    }

    TPtr<TAttenteGroupesVuz> FAttente;
    QList<QPair<uint32_t, TNet>> FDifferes;
    bool FDiffere = false;
};
