#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace engine {

/// Calls into the activity that hosts the application. The host says which methods there are;
/// callers look them up and must expect to find none.
class Bridge {
public:
    struct MethodId {
        std::string classPath;
        std::string name;
        std::string signature;

        bool operator<(const MethodId& other) const {
            return std::tie(classPath, name, signature) <
                   std::tie(other.classPath, other.name, other.signature);
        }
    };
    /// An empty `std::any` stands for no object.
    using StaticMethod = std::function<std::any()>;
    using Method = std::function<void(const std::any& object, const std::any& argument)>;

    void defineStatic(const MethodId& id, StaticMethod method) { statics_[id] = std::move(method); }
    void define(const MethodId& id, Method method) { methods_[id] = std::move(method); }

    /// Empty when the look-up fails.
    StaticMethod findStatic(const MethodId& id) const {
        return statics_.contains(id) ? statics_.at(id) : nullptr;
    }
    Method find(const MethodId& id) const { return methods_.contains(id) ? methods_.at(id) : nullptr; }

private:
    std::map<MethodId, StaticMethod> statics_;
    std::map<MethodId, Method> methods_;
};

Bridge& bridge();

}  // namespace engine
